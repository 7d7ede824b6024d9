#pragma once
// Base of the components the animation system advances once a frame, after every Update
// and before LateUpdate, while they are active and enabled.
#include "engine/core/component.h"

namespace Engine {

/// Which clock a player follows: the game's scaled time, or real time (through slow motion
/// and a time scale of 0, as scene transitions need).
enum class AnimationUpdateMode { Normal, UnscaledTime };

class AnimatedComponent : public Component {
 public:
  AnimationUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimationUpdateMode mode) { _updateMode = mode; }

  /// One frame of play by `deltaTime` seconds of the player's own clock.
  virtual void Advance(float deltaTime) = 0;

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  AnimationUpdateMode _updateMode = AnimationUpdateMode::Normal;
};

}  // namespace Engine
