#include "game/world/perlin_helper.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "framework/utils/composite_format.h"

namespace Skerrow {

const std::vector<Engine::Vector3>& PerlinHelper::RandomPoints(int count, float radius, float minDistance,
                                                               Engine::Vector2 size) {
  _radius = radius;
  _minDistance = minDistance;
  _placementSize = size;
  _positions.clear();
  PlaceStuffRandomly(false, count);
  return _positions;
}

void PerlinHelper::PlaceStuffRandomly(bool UsePerlin, int count) {
  for (int placed = 0; placed < count; ++placed) {
    bool accepted = false;
    for (int attempt = 0; attempt < MaxCandidatesPerPoint && !accepted; ++attempt) {
      Engine::Vector3 candidate = Engine::Random::InsideUnitSphere() * _radius;
      candidate.y = 0.0f;
      accepted = UsePerlin ? PerlinThinksItShouldBeThere(candidate) && CouldPlaceItThere(candidate)
                           : CouldPlaceItThere(candidate);
      if (accepted) _positions.push_back(candidate);
    }
    if (!accepted)
      throw std::runtime_error(KestFramework::CompositeFormat::Format(
          "scatter: only {0} of {1} points fit at least {2} apart in a disc of radius {3} (gave up after {4} "
          "candidates); lower LastDecorCount or LastDecorMinDistance, or raise LastDecorRadius",
          placed, count, _minDistance, _radius, MaxCandidatesPerPoint));
  }
}

bool PerlinHelper::PerlinThinksItShouldBeThere(const Engine::Vector3& point) {
  float noise = Engine::Random::PerlinNoise(point.x / _placementSize.x * 8.0f, point.z / _placementSize.y * 8.0f);
  return noise >= Engine::Random::Value();
}

bool PerlinHelper::CouldPlaceItThere(const Engine::Vector3& point) {
  for (const Engine::Vector3& position : _positions)
    if (Engine::Distance(position, point) < _minDistance) return false;
  return true;
}

}  // namespace Skerrow
