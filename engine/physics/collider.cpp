#include "engine/physics/collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/bullet/physics_world_impl.h"
#include "engine/physics/physics_world.h"

namespace Engine {

uint64_t detail::ColliderId(const Collider& collider) { return collider._id; }

void Collider::OnEnable() {
  _world = &Runtime::Current().GetSystem<PhysicsWorld>().Impl();
  _world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (_world) _world->RemoveCollider(*this);
  _world = nullptr;
}

void Collider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  return _body ? _body->rigidbody : detail::PhysicsWorldImpl::OwnerOf(*this);
}

void Collider::ShapeChanged() {
  if (_body) _world->MarkDirty(*_body);
}

void Collider::RequireSize(float value, const char* setter) const {
  if (value >= 0.0f && std::isfinite(value)) return;
  throw std::invalid_argument(std::string(setter) + " on '" + GetSceneObject().Name() +
                              "': sizes must be finite and not negative, not " + std::to_string(value));
}

}  // namespace Engine
