#include "framework/utils/vector_extensions.h"

#include <cmath>

namespace KestFramework {

Engine::Vector2 VectorExtensions::RotateRadians(const Engine::Vector2& v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return Engine::Vector2(c * v.x - s * v.y, s * v.x + c * v.y);
}

Engine::Vector3 VectorExtensions::RadianToVector3(float radians) {
  return Engine::Vector3(std::cos(radians), std::sin(radians), 0.0f);
}

}  // namespace KestFramework
