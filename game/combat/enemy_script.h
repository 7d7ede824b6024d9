#pragma once
// The base of every enemy: it takes the hit points its place in the level gives it, turns a
// bomb into a miss, a hit or a death, and announces a death with Enemy_Dead. An enemy made of
// this base alone stands, takes hits and dies, but never answers; the kinds that answer
// override the hooks.
#include "engine/core/object.h"
#include "framework/events/bus_subscription.h"
#include "game/combat/entity_script.h"
#include "game/config/enemy_type.h"

namespace Skerrow {

class HealthComponent;

class EnemyScript : public EntityScript {
 public:
  bool CanDie(int damage) override;
  void Damaged(int damage) override;
  void Start() override;

  /// Takes the health component among the children and the HP of enemy `index` of the saved
  /// level. Called once by the spawner right after the enemy is created.
  virtual void Construct(EnemyType type, int index);

  /// The enemy's hit points (the tower's fragment handler listens to them).
  Skerrow::HealthComponent* HealthComponent() const { return _healthComponent.Get(); }
  EnemyType Type() const { return _type; }
  /// The enemy's place in the level, 0 for the first; the payload of its Enemy_Dead.
  int Index() const { return _index; }

  bool WantsUpdate() const override { return false; }

 protected:
  virtual void OnMissed() {}
  /// A light haptic pulse.
  virtual void OnHitted();
  /// A medium haptic pulse, Enemy_Dead, and removal after the configured delay.
  virtual void OnDead();
  virtual void GameEvent_OnGameEnd(bool isWin) {}

  Engine::Ref<Skerrow::HealthComponent> _healthComponent;
  EnemyType _type = EnemyType::Easy;
  int _index = 0;

 private:
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
