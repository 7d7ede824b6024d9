#pragma once
// A path of cubic Bézier segments, walked at an even speed: each segment is sampled and the
// samples' lengths map progress to the point that far along the path.
#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// One segment's end and its two control points.
struct CubicBezierWaypoint {
  Vector3 waypoint;    // where the segment ends
  Vector3 controlOut;  // leaving the previous point
  Vector3 controlIn;   // arriving at this point
};

class BezierPath {
 public:
  /// The path from `start` through every waypoint, each segment sampled `samplesPerSegment`
  /// times to measure it.
  BezierPath(const Vector3& start, std::vector<CubicBezierWaypoint> waypoints, int samplesPerSegment);
  /// The point at `progress` (0 to 1) of the path's length.
  Vector3 At(float progress) const;
  float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

 private:
  Vector3 Point(size_t segment, float u) const;

  Vector3 _start;
  std::vector<CubicBezierWaypoint> _waypoints;
  int _samples;
  std::vector<float> _lengths;  // path length up to each sample; the first is 0
};

}  // namespace Engine
