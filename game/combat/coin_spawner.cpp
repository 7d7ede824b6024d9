#include "game/combat/coin_spawner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/combat/coin_script.h"
#include "game/combat/simple_physics.h"

namespace Skerrow {

namespace {
int RequirePositive(int value, const char* field) {
  if (value < 1)
    throw std::invalid_argument(std::string("Skerrow.CoinSpawner: ") + field + " must be at least 1, not " +
                                std::to_string(value));
  return value;
}
}  // namespace

void CoinSpawner::SetMinValueEachCoin(int value) { _minValueEachCoin = RequirePositive(value, "_minValueEachCoin"); }
void CoinSpawner::SetMaxCoinSpread(int count) { _maxCoinSpread = RequirePositive(count, "_maxCoinSpread"); }

std::vector<CoinScript*> CoinSpawner::SpreadCoin(const Engine::Vector3& position, int totalCoin) {
  int count = std::min(totalCoin / _minValueEachCoin, _maxCoinSpread);
  if (count < 2) count = 1;
  const int share = static_cast<int>(std::ceil(static_cast<float>(totalCoin) / static_cast<float>(count)));

  std::vector<CoinScript*> pieces;
  int remaining = totalCoin;
  for (int i = 0; i < count; ++i) {
    // Rounding the share up can pay the total out before the last piece (101 coins in 20
    // pieces of 6): the spray stops there rather than make pieces worth nothing or less.
    if (i > 0 && remaining <= 0) break;
    Engine::SceneObject* coin = KestFramework::SceneObjectExtensions::Create(_coinTemplate, position);
    CoinScript* script = coin->GetComponentInChildren<CoinScript>(true);
    if (script) script->Construct(std::min(share, remaining));

    Engine::Vector3 v = Engine::Random::InsideUnitSphere();
    v *= Engine::Random::Range(_minCoinSpreadForce, _maxCoinSpreadForce);
    if (SimplePhysics* physics = coin->GetComponentInChildren<SimplePhysics>(true))
      physics->SetVelocity(Engine::Vector3(v.x, std::abs(v.y) * _yMultiple, v.z));
    remaining -= share;
    if (script) pieces.push_back(script);
  }
  return pieces;
}

}  // namespace Skerrow
