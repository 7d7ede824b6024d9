#pragma once
// A bomb in flight: launched on the arc that reaches its destination at its throw angle, it
// explodes once, on its first contact or when it falls into the sea, calls back whoever threw
// it, leaves the explosion effect of its tier and removes itself.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/callback.h"
#include "game/config/aim_tier.h"

namespace Engine {
class Rigidbody;
class SceneObject;
}  // namespace Engine

namespace Skerrow {

class BombScript : public KestFramework::CachedBehaviour {
 public:
  /// World height at or below which a bomb has fallen into the sea.
  static constexpr float OceanY = -2.0f;

  /// Launches the bomb at `destination` with the trail of `aimTier`; `onExploded` runs once,
  /// when it explodes.
  void Throw(const Engine::Vector3& destination, AimTier aimTier, Callback<> onExploded);
  /// Launches without touching the trails or the tier (the normal explosion follows).
  void Throw(const Engine::Vector3& destination, Callback<> onExploded);

  /// Called once, when the bomb explodes.
  Callback<> OnExploded;
  bool Exploded() const { return _exploded; }
  AimTier GetAimTier() const { return _aimTier; }

  /// Launch elevation in degrees above the plane perpendicular to gravity, 0 to 89.
  float ThrowAngle() const { return _throwAngle; }
  void SetThrowAngle(float degrees);
  /// Wiring: the trail of a Perfect throw and the one of every other throw.
  void SetTrails(Engine::SceneObject* perfectTrail, Engine::SceneObject* normalTrail);

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

 private:
  void Explode();

  Engine::Ref<Engine::SceneObject> _perfectTrail;
  Engine::Ref<Engine::SceneObject> _normalTrail;
  float _throwAngle = 45.0f;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  bool _exploded = false;
  AimTier _aimTier = AimTier::Miss;
};

}  // namespace Skerrow
