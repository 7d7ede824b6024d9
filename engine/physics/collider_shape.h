#pragma once
// The plain description of a collider's shape in its own node's units, before the node's scale.
#include "engine/math/math.h"

namespace Engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 size{1.0f};   ///< box: full size along x, y, z
  float radius = 0.5f;  ///< sphere and capsule
  float height = 2.0f;  ///< capsule: end to end, caps included
  int direction = 1;    ///< capsule axis: 0 x, 1 y, 2 z

  static ColliderShape Box(const Vector3& size) { return {Kind::Box, size, 0.0f, 0.0f, 1}; }
  static ColliderShape Sphere(float radius) { return {Kind::Sphere, Vector3(0.0f), radius, 0.0f, 1}; }
  static ColliderShape Capsule(float radius, float height, int direction) {
    return {Kind::Capsule, Vector3(0.0f), radius, height, direction};
  }
};

}  // namespace Engine
