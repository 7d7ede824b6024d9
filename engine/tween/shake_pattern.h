#pragma once
// The random offsets of a shake: a zig-zag of about `vibrato` turns a second, each leg
// heading roughly back the way the last one came, shrinking to nothing when it fades out.
#include <vector>

#include "engine/math/math.h"

namespace Engine {

class ShakePattern {
 public:
  /// Offsets for a shake of `duration` seconds, within `strength` on each axis. `randomness`
  /// (degrees, 0 to 180) is how far each leg may stray from straight back. Draws from the
  /// engine's random generator.
  ShakePattern(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut);
  /// The offset at progress `t` (0 to 1); zero at both ends.
  Vector3 At(float t) const;
  int Legs() const { return static_cast<int>(_offsets.size()); }

 private:
  std::vector<Vector3> _offsets;  // where each leg ends; the last is zero
  std::vector<float> _ends;       // the progress at which each leg ends
};

}  // namespace Engine
