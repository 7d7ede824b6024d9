#pragma once
// A light, hand-made physics for small pieces such as sprayed coins: gravity, a drag that
// brings the horizontal speed linearly to rest, and bounces on the ground plane y = 0 that
// keep a share of the vertical speed until it is too small, when the piece stays grounded.
// It follows the frame time, so it slows with the game's time scale.
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class SimplePhysics : public KestFramework::CachedBehaviour {
 public:
  /// A bounce that leaves slower than this grounds the piece for good.
  static constexpr float GroundedSpeed = 0.1f;

  /// Horizontal slow-down, units per second squared.
  float Drag() const { return _drag; }
  void SetDrag(float drag) { _drag = drag; }
  /// Multiplier of the physics world's gravity.
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }
  /// Share of the vertical speed a bounce keeps.
  float Bounce() const { return _bounce; }
  void SetBounce(float bounce) { _bounce = bounce; }
  const Engine::Vector3& Velocity() const { return _velocity; }
  /// Resting on the ground: no more vertical motion until the next SetVelocity.
  bool Grounded() const { return _grounded; }

  /// Sets the velocity and lifts the piece off the ground.
  void SetVelocity(const Engine::Vector3& velocity);

  void Update() override;

 private:
  float _drag = 2.0f;
  float _gravityScale = 1.0f;
  float _bounce = 0.5f;
  Engine::Vector3 _velocity{0.0f};
  bool _grounded = false;
};

}  // namespace Skerrow
