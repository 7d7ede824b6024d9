#include "game/combat/custom_gravity_scale.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Skerrow {

void CustomGravityScale::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void CustomGravityScale::FixedUpdate() {
  if (!_rigidbody || _rigidbody->IsKinematic() || _gravityScale == 1.0f) return;
  _rigidbody->AddForce(Engine::Physics::Gravity() * (_gravityScale - 1.0f), Engine::ForceMode::Acceleration);
}

}  // namespace Skerrow
