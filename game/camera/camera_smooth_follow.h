#pragma once
// Keeps the camera at the placement it had relative to its target when it was created, easing
// toward it every frame: the offset turns with the target, so the camera swings around when the
// target turns. Stops for good at the last hit, where the cinematic chase takes over.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class CameraSmoothFollow : public KestFramework::CachedBehaviour {
 public:
  Engine::Node* Target() const { return _target.Get(); }
  /// The node followed; set it before the component is created (the offsets are taken then).
  void SetTarget(Engine::Node* target) { _target = target; }
  /// Share of the remaining way covered per frame (0 to 1), not scaled by the frame time.
  float SmoothMoveFactor() const { return _smoothMoveFactor; }
  void SetSmoothMoveFactor(float factor) { _smoothMoveFactor = Engine::Clamp01(factor); }
  /// Largest turn per frame, in degrees.
  float SmoothRotationDegree() const { return _smoothRotationDegree; }
  void SetSmoothRotationDegree(float degrees) { _smoothRotationDegree = degrees; }
  const Engine::Vector3& OffsetPosition() const { return _offsetPosition; }
  const Engine::Quaternion& OffsetQuaternion() const { return _offsetQuaternion; }

  /// Measures the camera's offset from the target: position in world space, rotation relative.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void GameEvent_OnLastHit(Engine::Node* bomb);

  Engine::Ref<Engine::Node> _target;
  float _smoothMoveFactor = 0.125f;
  float _smoothRotationDegree = 5.0f;
  Engine::Vector3 _offsetPosition{0.0f};
  Engine::Quaternion _offsetQuaternion = Engine::IdentityRotation();
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
