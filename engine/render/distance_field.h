#pragma once
// Signed distance fields from anti-aliased coverage (a glyph's 8-bit bitmap): an exact
// Euclidean distance transform finds each pixel's nearest edge pixel, whose coverage tells
// how far its centre lies from the edge. About a twentieth of a millisecond for a 48-pixel glyph.
#include <cstdint>
#include <vector>

namespace Engine {

struct DistanceField {
  /// The coverage's size plus `spread` on every side.
  int width = 0, height = 0;
  /// Row by row as the coverage's rows: 128 on the edge, 255 at `spread` pixels inside, 0 at
  /// `spread` outside.
  std::vector<uint8_t> values;

  /// The field of `coverage` (0 outside, 255 inside; rows of `pitch` bytes).
  static DistanceField FromCoverage(const uint8_t* coverage, int width, int height, int pitch, int spread);
};

}  // namespace Engine
