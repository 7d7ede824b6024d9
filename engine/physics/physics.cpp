#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Engine {

namespace {
PhysicsWorld& World() { return Runtime::Current().GetSystem<PhysicsWorld>(); }
}  // namespace

Vector3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  return World().Raycast(origin, direction, hit, maxDistance, layerMask);
}

}  // namespace Engine
