#pragma once
// Turns its node with one tween at a time: a new turn kills the previous one and starts from
// the node's current rotation; destroying the component kills the running one.
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class RotateHandler : public KestFramework::CachedBehaviour {
 public:
  /// The last rotation tween started.
  const Engine::Tween& Tween() const { return _tween; }
  /// Kills the kept turn and hands back its (now dead) handle.
  Engine::Tween GetNewTween();

  /// World rotation to `eulerAngle` (degrees) over `duration` seconds; shortest-way reaches
  /// the orientation by the smallest turn, full-angle turns every degree of the difference.
  /// The caller may add an ease, loops or callbacks to the tween returned.
  Engine::Tween Rotate(const Engine::Vector3& eulerAngle, float duration, Engine::RotateMode mode);

  void OnDestroy() override { _tween.Kill(); }
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Tween _tween;
};

}  // namespace Skerrow
