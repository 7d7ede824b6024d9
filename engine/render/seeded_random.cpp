#include "engine/render/seeded_random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SeededRandom::Reseed(uint64_t seed) { _state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

// SplitMix64: tiny, fast and well mixed, plenty for art.
uint64_t SeededRandom::Next() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float SeededRandom::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vector3 SeededRandom::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 6.2831853f);
  float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return Vector3(radius * std::cos(angle), radius * std::sin(angle), z);
}

Vector3 SeededRandom::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace Engine
