#pragma once
// Plane geometry.
#include "engine/math/math.h"

namespace KestFramework {

class VectorHelper {
 public:
  /// Whether the segments p0-p1 and p2-p3 cross (ends included). Writes the crossing point
  /// only when they do; parallel segments, overlapping or not, do not count as crossing.
  static bool IsTwoLinesIntersection(const Engine::Vector2& p0, const Engine::Vector2& p1, const Engine::Vector2& p2,
                                     const Engine::Vector2& p3, Engine::Vector2& intersectionPoint);
};

}  // namespace KestFramework
