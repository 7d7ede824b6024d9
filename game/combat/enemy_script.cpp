#include "game/combat/enemy_script.h"

#include "engine/core/scene_object.h"
#include "engine/haptics/haptics.h"
#include "framework/events/messenger.h"
#include "framework/utils/auto_destruct_object.h"
#include "game/combat/health_component.h"
#include "game/config/game_config.h"
#include "game/config/gameplay_config.h"
#include "game/save/data_manager.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void EnemyScript::Start() {
  // Through the member pointer the most derived override hears the event.
  _bus.Add(GameEvent::Game_End, this, &EnemyScript::GameEvent_OnGameEnd);
}

void EnemyScript::Construct(EnemyType type, int index) {
  _healthComponent = GetComponentInChildren<Skerrow::HealthComponent>(true);
  _type = type;
  _index = index;
  _healthComponent->Construct(GameConfig::GetEnemyHP(DataManager::GameProgress().LevelIndex(), index));
}

bool EnemyScript::CanDie(int damage) { return damage >= _healthComponent->HP(); }

void EnemyScript::Damaged(int damage) {
  _healthComponent->AddHP(-damage);
  if (damage <= 0)
    OnMissed();
  else if (_healthComponent->HP() <= 0)
    OnDead();
  else
    OnHitted();
}

void EnemyScript::OnHitted() { Engine::Haptics::Play(Engine::HapticType::Light); }

void EnemyScript::OnDead() {
  Engine::Haptics::Play(Engine::HapticType::Medium);
  Messenger::Broadcast(GameEvent::Enemy_Dead, _index);
  CacheSceneObject().AddComponent<KestFramework::AutoDestructObject>()->Construct(GameplayConfig::EnemyDestructDelay(),
                                                                                  false);
}

}  // namespace Skerrow
