#pragma once
// An ordinary enemy: when it survives a bomb, hit or missed, it throws back after a pause with
// a quality drawn from its type's chances; when it dies it is knocked off its island with an
// impulse and removed a moment later. It cheers when the player loses.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/combat/enemy_script.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Skerrow {

class AttackComponent;
class EnemyConfig;

class EnemyBomberScript : public EnemyScript {
 public:
  /// The base, then its damage for its place in the saved level and its type's skin.
  void Construct(EnemyType type, int index) override;

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnHitted() override;
  void OnMissed() override;
  void OnDead() override;
  void GameEvent_OnGameEnd(bool isWin) override;

 private:
  void ConstructRenderer(const EnemyConfig& config);
  void Attack();
  void SetTrigger(int hash);

  Engine::Ref<AttackComponent> _attackComponent;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  Engine::Tween _tween;
};

}  // namespace Skerrow
