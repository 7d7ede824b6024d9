#include "engine/physics/physics_world.h"

#include "engine/physics/bullet/physics_world_impl.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<detail::PhysicsWorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const { return _impl->Gravity(); }
void PhysicsWorld::SetGravity(const Vector3& gravity) { _impl->SetGravity(gravity); }
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { _impl->IgnoreLayerCollision(a, b, ignore); }
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return _impl->GetIgnoreLayerCollision(a, b); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) {
  return _impl->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int PhysicsWorld::BodyCount() const { return _impl->BodyCount(); }
void PhysicsWorld::OnFixedStep(float fixedDeltaTime) { _impl->Step(fixedDeltaTime); }
void PhysicsWorld::OnAfterLateUpdate() { _impl->KeepWorldPoses(); }

}  // namespace Engine
