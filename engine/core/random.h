#pragma once
// One seedable global generator for play, and a byte source that is the operating system's
// cryptographic one unless a run asks for a repeatable stream.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/math/math.h"

namespace Engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  /// Uniform in [0, 1], both ends included.
  static float Value();
  /// Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static Vector2 InsideUnitCircle();
  /// Smooth 2D noise in [0, 1].
  static float PerlinNoise(float x, float y);

  /// Fills `out` with bytes from the operating system's cryptographic source, or from a
  /// seeded stream after SetCryptoSeed (repeatable runs only).
  static void CryptoBytes(uint8_t* out, size_t count);
  static void SetCryptoSeed(std::optional<uint64_t> seed);
};

}  // namespace Engine
