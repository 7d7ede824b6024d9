#pragma once
// The emoji pictures that pop over the player after a release, three for each tier. Each is
// painted the first time a grade shows it: a level shows a few of the twelve, often none of
// a tier.
#include <vector>

#include "engine/core/sprite_source.h"
#include "game/config/aim_tier.h"

namespace Content {

class EmojiArt {
 public:
  /// The pictures of `tier`, unpainted until asked for; never empty.
  static const std::vector<Engine::SpriteSource>& Faces(Skerrow::AimTier tier);
  static constexpr int Size = 128;
};

}  // namespace Content
