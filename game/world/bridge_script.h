#pragma once
// A bridge between two neighbouring islands. Every bridge but the first starts sunk and rises
// out of the water when the enemy standing in front of it dies, so the player can walk on.
#include "engine/core/object.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class MoveHandler;

class BridgeScript : public KestFramework::CachedBehaviour {
 public:
  /// World height of a sunk bridge.
  static constexpr float HideY = -5.0f;
  /// Seconds a bridge takes to rise.
  static constexpr float ShowDuration = 1.5f;

  /// Numbers the bridge (the one ending at waypoint i is i - 1) and sinks it unless it is 0.
  void Construct(int index);
  int Index() const { return _index; }

  void Awake() override;
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  /// Enemy k stood on the island this bridge leads to when the bridge's number is k + 1.
  void GameEvent_OnEnemyDead(int enemyIndex);

  int _index = 0;
  Engine::Ref<MoveHandler> _moveHandler;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
