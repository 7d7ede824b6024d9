#pragma once
// Moves its node with one tween at a time: a new motion kills the previous one and starts
// from wherever the node has got to; destroying the component kills the running one.
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class MoveHandler : public KestFramework::CachedBehaviour {
 public:
  /// The last position tween started (a shake is not kept).
  const Engine::Tween& Tween() const { return _tween; }

  /// World position to `destination` over `duration` seconds, the library's default ease.
  Engine::Tween Move(const Engine::Vector3& destination, float duration);
  /// As Move, lasting distance / `speed` (0 when the speed is not positive or the node is there).
  Engine::Tween MoveWithSpeed(const Engine::Vector3& destination, float speed);
  /// As MoveWithSpeed, on the local position.
  Engine::Tween MoveLocal(const Engine::Vector3& destination, float speed);
  /// `numJump` hops of `jumpPower` to `destination`, lasting distance / `jumpSpeed`.
  Engine::Tween Jump(const Engine::Vector3& destination, float jumpPower, int numJump, float jumpSpeed);
  /// A fading position shake of `duration` seconds; it replaces the kept motion but is not kept.
  Engine::Tween Shake(float duration);
  /// Stops the kept motion.
  void Stop() { _tween.Kill(); }

  void OnDestroy() override { _tween.Kill(); }
  bool WantsUpdate() const override { return false; }

 private:
  static float DurationAt(float distance, float speed);

  Engine::Tween _tween;
};

}  // namespace Skerrow
