#pragma once
// Scatters points in a disc with a least distance between them (the cluster beyond the last
// island), optionally thinned by Perlin noise. Its working state is static and reused: the list
// RandomPoints returns is overwritten by the next call.
#include <vector>

#include "engine/math/math.h"

namespace Skerrow {

class PerlinHelper {
 public:
  /// Candidates drawn for one point before the scatter gives up: a disc with room takes a
  /// handful, so reaching this means the points cannot fit.
  static constexpr int MaxCandidatesPerPoint = 10000;

  /// `count` points in the disc of `radius` on the ground plane, no two closer than
  /// `minDistance`. The list is this helper's own, valid until the next call. Throws
  /// std::runtime_error saying how many fitted when the disc has no room for them all.
  static const std::vector<Engine::Vector3>& RandomPoints(int count, float radius, float minDistance,
                                                          Engine::Vector2 size);
  /// Appends `count` accepted candidates to the stored points; with `UsePerlin` a candidate
  /// must also pass the noise test.
  static void PlaceStuffRandomly(bool UsePerlin, int count);
  /// The noise at the point (scaled by the placement size) is at least a uniform random number.
  static bool PerlinThinksItShouldBeThere(const Engine::Vector3& point);
  /// No stored point lies strictly closer than the least distance.
  static bool CouldPlaceItThere(const Engine::Vector3& point);

 private:
  static inline float _radius = 0.0f;
  static inline Engine::Vector2 _placementSize{1.0f, 1.0f};
  static inline float _minDistance = 0.0f;
  static inline std::vector<Engine::Vector3> _positions;
};

}  // namespace Skerrow
