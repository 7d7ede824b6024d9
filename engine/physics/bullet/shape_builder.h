#pragma once
// Bullet shapes from collider descriptions. Internal to engine/physics.
#include <memory>

#include "engine/physics/bullet/bullet_math.h"
#include "engine/physics/collider_shape.h"

namespace Engine::detail {

/// The Bullet shape of `shape` under a node of lossy scale `scale`.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale);
/// Bullet's inertia for `shape` with `mass`, with a sane answer for the empty shape.
btVector3 InertiaOf(const btCollisionShape& shape, float mass);

}  // namespace Engine::detail
