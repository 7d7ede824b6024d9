#pragma once
// Shorthands on the current runtime's PhysicsWorld.
#include <cstdint>
#include <limits>

#include "engine/physics/raycast_hit.h"

namespace Engine {

class Physics {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  /// Stops (or restores) contacts between two object layers, 0 to 31.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// The nearest collider on a layer of `layerMask` along the ray, within maxDistance.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = AllLayers);
};

}  // namespace Engine
