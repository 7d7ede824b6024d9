/*
 * Moves a piece by hand each frame: velocity first, then position, then a piece at or below the
 * ground plane is put back on it and bounced.
 */
#include "game/combat/simple_physics.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Skerrow {

namespace {
// Drag takes speed off without ever turning the piece around.
float Slowed(float speed, float drag, float dt) {
  // With a drag of 2 over half a second, -3 becomes -2, while 0.5 stops at 0.
  const float size = std::abs(speed) - drag * dt;
  return size <= 0.0f ? 0.0f : std::copysign(size, speed);
}
}  // namespace

void SimplePhysics::SetVelocity(const Engine::Vector3& velocity) {
  _velocity = velocity;
  _grounded = false;
}

void SimplePhysics::Update() {
  const float dt = Engine::Time::DeltaTime();
  const float vy = _grounded ? 0.0f : _velocity.y + Engine::Physics::Gravity().y * _gravityScale * dt;
  _velocity = Engine::Vector3(Slowed(_velocity.x, _drag, dt), vy, Slowed(_velocity.z, _drag, dt));

  Engine::Node& node = CacheNode();
  node.Translate(_velocity * dt, Engine::Space::Self);
  Engine::Vector3 position = node.Position();
  if (position.y > 0.0f) return;
  _velocity.y = -_velocity.y * _bounce;
  position.y = 0.0f;
  node.SetPosition(position);
  // With a bounce of 0.5, landing at -4 leaves at 2, but landing at -0.1 leaves at 0.05 and
  // grounds the piece.
  if (_velocity.y < GroundedSpeed) _grounded = true;
}

}  // namespace Skerrow
