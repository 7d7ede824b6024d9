#pragma once
// Reading clip lengths of a legacy animation player.
#include <string_view>

#include "engine/anim/animation_player.h"

namespace KestFramework {

class AnimationPlayerExtensions {
 public:
  /// Seconds of the player's clip named `clipName` at speed 1; 0 when it has none.
  static float GetLength(const Engine::AnimationPlayer& player, std::string_view clipName) {
    return player.ClipLength(clipName);
  }
};

}  // namespace KestFramework
