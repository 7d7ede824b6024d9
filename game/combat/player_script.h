#pragma once
// The player's character and the conductor of an ordinary level's turns: it walks from
// waypoint to waypoint, hands the turn to the power bar with Player_Turn, turns each graded
// release into a throw at the enemy fought from where it stands, announces the lethal throw
// at the last enemy with Game_LastHit before the bomb leaves, and ends the level with
// Game_End: won on the last waypoint, lost when its hit points run out.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/events/bus_subscription.h"
#include "game/combat/entity_script.h"
#include "game/combat/power_indicator.h"

namespace Engine {
class Animator;
}

namespace Skerrow {

class AttackComponent;
class EmojiComponent;
class HealthComponent;
class MoveHandler;
class RotateHandler;
class Waypoint;

class PlayerScript : public EntityScript {
 public:
  /// The player of the loaded level (empty once it is destroyed).
  static PlayerScript* Instance() { return _instance.Get(); }

  bool CanDie(int damage) override;
  void Damaged(int damage) override;

  /// The index of the waypoint the character stands on or walks to.
  int WaypointIndex() const { return _waypointIndex; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  const std::vector<Waypoint>& Waypoints() const;

  void GameEvent_OnGameStart();
  void GameEvent_OnEnemyDead(int index);
  void GameEvent_OnAimPower(PowerIndicator::AimData aimData);

  void MoveToNextWaypoint();
  void LookAtDirection(const Engine::Vector3& direction);
  float MoveToDestination(const Engine::Vector3& destination);
  void OnReachDestination();
  void SetTrigger(int hash);

  static inline Engine::Ref<PlayerScript> _instance;
  Engine::Ref<HealthComponent> _healthComponent;
  Engine::Ref<AttackComponent> _attackComponent;
  Engine::Ref<EmojiComponent> _emojiComponent;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<MoveHandler> _moveHandler;
  Engine::Ref<RotateHandler> _rotateHandler;
  Engine::Tween _tween;
  int _waypointIndex = 0;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
