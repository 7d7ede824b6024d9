#pragma once
// One coin of a spray: worth a few coins, spinning once a second about its up axis, each
// coin at its own phase, until it is collected.
#include "engine/core/component.h"
#include "game/combat/i_collectable.h"

namespace Skerrow {

class CoinScript : public Engine::Component, public ICollectable {
 public:
  /// Seconds per full spin.
  static constexpr float LoopRotateDuration = 1.0f;

  /// Coins this piece is worth.
  int Value() const { return _value; }
  void Construct(int value) { _value = value; }
  /// Destroys the coin.
  void Collect() override;

  /// Starts the endless spin of the RotateHandler on the coin or among its children.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _value = 5;
};

}  // namespace Skerrow
