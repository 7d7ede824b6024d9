#include "engine/tween/shake_pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace Engine {

ShakePattern::ShakePattern(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  const int legs = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f)));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  _offsets.reserve(static_cast<size_t>(legs));
  _ends.reserve(static_cast<size_t>(legs));

  // Later legs last longer, so the shake settles rather than stops.
  const float weightSum = static_cast<float>(legs * (legs + 1)) * 0.5f;
  float end = 0.0f;
  float heading = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < legs; ++i) {
    end += static_cast<float>(i + 1) / weightSum;
    _ends.push_back(i == legs - 1 ? 1.0f : end);
    if (i == legs - 1) {
      _offsets.push_back(Vec3::Zero);
      break;
    }
    if (i > 0) heading += 180.0f + Random::Range(-randomness, randomness);
    const float tilt = Random::Range(-randomness, randomness);
    const Vector3 flat(std::cos(heading * Deg2Rad), std::sin(heading * Deg2Rad), 0.0f);
    const Vector3 direction = AngleAxis(tilt, Vec3::Up) * flat;
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(legs) : 1.0f;
    _offsets.push_back(direction * strength * fade);
  }
}

Vector3 ShakePattern::At(float t) const {
  t = Clamp01(t);
  const size_t leg = static_cast<size_t>(std::lower_bound(_ends.begin(), _ends.end(), t) - _ends.begin());
  const size_t index = std::min(leg, _ends.size() - 1);
  const float legStart = index == 0 ? 0.0f : _ends[index - 1];
  const Vector3 from = index == 0 ? Vec3::Zero : _offsets[index - 1];
  const float span = _ends[index] - legStart;
  const float u = span > 0.0f ? (t - legStart) / span : 1.0f;
  return from + (_offsets[index] - from) * u;
}

}  // namespace Engine
