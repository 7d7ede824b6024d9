#pragma once
// A widget that spins about its own z axis, in game time (slow motion slows it).
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class AutoRotateScript : public KestFramework::CachedBehaviour {
 public:
  /// Degrees per second; positive turns counter-clockwise on screen.
  float Speed() const { return _speed; }
  void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }

  void Update() override;

 private:
  float _speed = 90.0f;
};

}  // namespace Skerrow
