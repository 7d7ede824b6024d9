#pragma once
// Puts one enemy on each waypoint from the third onward, of the kinds the level's entry
// lists, each facing the waypoint the player will fight it from; only the first is awake,
// and each death wakes the next.
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class EnemyScript;
class WaypointManager;

class EnemySpawner : public KestFramework::Singleton<EnemySpawner> {
 public:
  static constexpr const char* TypeName = "Skerrow.EnemySpawner";

  /// Spawns the saved level's enemies on the line already built. Called once.
  void Construct();
  /// One per enemy, in the order they are met.
  const std::vector<Engine::Ref<EnemyScript>>& Enemies() const { return _enemies; }

  void SetWaypointManager(WaypointManager* manager) { _waypointManager = manager; }

  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnEnemyDead(int index);

  Engine::Ref<WaypointManager> _waypointManager;
  std::vector<Engine::Ref<EnemyScript>> _enemies;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
