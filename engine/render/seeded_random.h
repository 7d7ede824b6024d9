#pragma once
// A small generator of its own for art and effects: procedural meshes and particle systems
// draw from it so they never shift the game's global random stream (Engine::Random).
#include <cstdint>

#include "engine/math/math.h"

namespace Engine {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed = 1) { Reseed(seed); }
  void Reseed(uint64_t seed);
  /// Uniform in [0, 1).
  float Value();
  /// Uniform in [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// Uniform integer in [min, max); min when the range is empty.
  int Range(int min, int max);
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();

 private:
  uint64_t Next();
  uint64_t _state = 0;
};

}  // namespace Engine
