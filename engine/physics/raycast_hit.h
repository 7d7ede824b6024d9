#pragma once
// The nearest collider a ray met (Physics::Raycast).
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f, 1.0f, 0.0f};  ///< unit surface normal, facing the ray's origin
  float distance = 0.0f;             ///< from the ray's origin to `point`
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  ///< empty for a static collider
};

}  // namespace Engine
