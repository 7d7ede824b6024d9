#pragma once
// Small 2D vector formulas.
#include "engine/math/math.h"

namespace KestFramework {

class VectorExtensions {
 public:
  /// (x, y, 0).
  static Engine::Vector3 ToVector3(const Engine::Vector2Int& v) {
    return Engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), 0.0f);
  }
  /// `v` turned counter-clockwise by `radians`.
  static Engine::Vector2 RotateRadians(const Engine::Vector2& v, float radians);
  /// `v` turned counter-clockwise by `degrees`.
  static Engine::Vector2 Rotate(const Engine::Vector2& v, float degrees) {
    return RotateRadians(v, degrees * Engine::Deg2Rad);
  }
  /// (cos r, sin r, 0).
  static Engine::Vector3 RadianToVector3(float radians);
  /// RadianToVector3 of `degrees` in radians.
  static Engine::Vector3 DegreeToVector3(float degrees) { return RadianToVector3(degrees * Engine::Deg2Rad); }
};

}  // namespace KestFramework
