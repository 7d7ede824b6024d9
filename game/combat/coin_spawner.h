#pragma once
// Sprays coins from a world point: a handful of coin pieces sharing the total, thrown out
// upward in random directions, each falling and bouncing under its SimplePhysics. Ready for
// any payout at a point; the pieces are collected through ICollectable.
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/math.h"

namespace Skerrow {

class CoinScript;

class CoinSpawner : public Engine::Component {
 public:
  /// The coin: a CoinScript, a SimplePhysics and a RotateHandler in it or its children.
  const Engine::Template& CoinTemplate() const { return _coinTemplate; }
  void SetCoinTemplate(Engine::Template coinTemplate) { _coinTemplate = std::move(coinTemplate); }
  /// The smallest worth a coin should have. Throws std::invalid_argument below 1.
  int MinValueEachCoin() const { return _minValueEachCoin; }
  void SetMinValueEachCoin(int value);
  /// The most coins one spray makes. Throws std::invalid_argument below 1.
  int MaxCoinSpread() const { return _maxCoinSpread; }
  void SetMaxCoinSpread(int count);
  /// Range of the launch speed factor.
  float MinCoinSpreadForce() const { return _minCoinSpreadForce; }
  void SetMinCoinSpreadForce(float force) { _minCoinSpreadForce = force; }
  float MaxCoinSpreadForce() const { return _maxCoinSpreadForce; }
  void SetMaxCoinSpreadForce(float force) { _maxCoinSpreadForce = force; }
  /// Multiplier of the upward launch speed.
  float YMultiple() const { return _yMultiple; }
  void SetYMultiple(float multiple) { _yMultiple = multiple; }

  /// Sprays coins worth `totalCoin` from world `position` and returns the pieces made. The
  /// worth of one piece is the total shared out evenly, rounded up; the last takes the rest.
  /// A spray for 0 coins still makes one piece, worth 0.
  std::vector<CoinScript*> SpreadCoin(const Engine::Vector3& position, int totalCoin);

  bool WantsUpdate() const override { return false; }

 private:
  Engine::Template _coinTemplate;
  int _minValueEachCoin = 5;
  int _maxCoinSpread = 20;
  float _minCoinSpreadForce = 10.0f;
  float _maxCoinSpreadForce = 20.0f;
  float _yMultiple = 2.0f;
};

}  // namespace Skerrow
