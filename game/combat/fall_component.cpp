#include "game/combat/fall_component.h"

#include "engine/core/node.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace Skerrow {

void FallComponent::Awake() {
  _rigidbody = GetComponentInParent<Engine::Rigidbody>();
  SetEnabled(false);
}

void FallComponent::Update() {
  if (!_rigidbody) return;
  const Engine::Vector3 velocity = _rigidbody->Velocity();
  // Standing still there is no way to point: keep the last facing.
  if (glm::length(velocity) < Engine::Epsilon) return;
  CacheNode().SetForward(Engine::Normalized(velocity));
}

}  // namespace Skerrow
