/*
 * Gives a piece its own rigid body, frozen until Explode releases it with a random speed and spin.
 * Awake must have run first, since Explode uses the body added there.
 */
#include "game/combat/explode_fragment.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/custom_gravity_scale.h"

namespace Skerrow {

void ExplodeFragment::Awake() {
  _rigidbody = GetSceneObject().AddComponent<Engine::Rigidbody>();
  _rigidbody->SetIsKinematic(true);
  _customGravity = GetSceneObject().AddComponent<CustomGravityScale>();
  _customGravity->SetGravityScale(GravityScale);
}

void ExplodeFragment::Explode() {
  _exploded = true;
  _rigidbody->SetIsKinematic(false);
  const Engine::Vector3 d = GetNode().Position() - GetNode().Root()->Position();
  // An offset of (1, -2, 0) is thrown along (1, 2, 0); it is not normalized, so farther pieces
  // leave faster.
  _rigidbody->SetVelocity(Engine::Vector3(d.x, std::fabs(d.y), d.z) * Engine::Random::Range(2.0f, 6.0f));
  _rigidbody->SetAngularVelocity(Engine::Random::InsideUnitSphere() * Engine::Random::Range(5.0f, 10.0f));
}

}  // namespace Skerrow
