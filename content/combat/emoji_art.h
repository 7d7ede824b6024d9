#pragma once
// The emoji pictures that pop over the player after a release, several for each tier, drawn
// once per process.
#include <vector>

#include "engine/core/texture.h"
#include "game/config/aim_tier.h"

namespace Content {

class EmojiArt {
 public:
  /// The pictures of `tier`; never empty.
  static const std::vector<Engine::SpritePtr>& Sprites(Skerrow::AimTier tier);
  static constexpr int Size = 128;
};

}  // namespace Content
