#pragma once
// The joke of the game's characters: a belly laugh, the head thrown back, the arms on the belly
// and the body bouncing. Characters whose animator has no "Joke" trigger of their own get this
// one added, so a JokeComponent always has something to play.
#include "engine/anim/animation_clip.h"

namespace Engine {
class Animator;
}

namespace Content {

class JokeMotion {
 public:
  static constexpr const char* StateName = "Joke";
  static constexpr float Length = 1.2f;

  /// The laugh, keyed on the parts every character has ("Body", "Head", "ArmL", "ArmR").
  static Engine::AnimationClipPtr Clip();
  /// Gives `animator` a copy of its controller with a "Joke" state and trigger, back to "Idle"
  /// at its end, unless the controller has one already.
  static void Ensure(Engine::Animator& animator);
};

}  // namespace Content
