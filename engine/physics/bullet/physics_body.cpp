#include "engine/physics/bullet/physics_body.h"

namespace Engine::detail {

PhysicsBody::PhysicsBody(SceneObject& ownerObject, Rigidbody* ownerRigidbody)
    : owner(&ownerObject), rigidbody(ownerRigidbody), empty(std::make_unique<btEmptyShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, empty.get());
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(this);
}

// The Bullet body goes first: it points at the shapes.
PhysicsBody::~PhysicsBody() { body.reset(); }

Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (!compound) return colliders.empty() ? nullptr : colliders.front();
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= colliders.size()) return nullptr;
  return colliders[static_cast<size_t>(childIndex)];
}

void PhysicsBody::SetLinearVelocity(const Vector3& velocity) {
  body->setLinearVelocity(ToBullet(velocity));
  body->activate(true);
}

}  // namespace Engine::detail
