#include "framework/utils/vector_helper.h"

namespace KestFramework {

bool VectorHelper::IsTwoLinesIntersection(const Engine::Vector2& p0, const Engine::Vector2& p1,
                                          const Engine::Vector2& p2, const Engine::Vector2& p3,
                                          Engine::Vector2& intersectionPoint) {
  Engine::Vector2 d = p1 - p0;
  float den = d.x * (p3.y - p2.y) - d.y * (p3.x - p2.x);
  // Parallel: t would be infinite or undefined, which never lies in [0, 1].
  if (den == 0.0f) return false;
  float t = ((p0.y - p2.y) * (p3.x - p2.x) - (p0.x - p2.x) * (p3.y - p2.y)) / den;
  if (!(t >= 0.0f && t <= 1.0f)) return false;
  float u = (d.x * (p0.y - p2.y) - d.y * (p0.x - p2.x)) / den;
  if (!(u >= 0.0f && u <= 1.0f)) return false;
  intersectionPoint = p0 + d * t;
  return true;
}

}  // namespace KestFramework
