/*
 * Adds the tower model to an ordinary enemy and reports spent bombs: a surviving hit runs the base
 * reaction and then broadcasts, while a miss only broadcasts.
 */
#include "game/combat/enemy_tower_script.h"

#include "framework/events/messenger.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/config/template_factory.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void EnemyTowerScript::Construct(EnemyType type, int index) {
  EnemyScript::Construct(type, index);
  // The model hangs under this node, so it follows the enemy's placement.
  KestFramework::SceneObjectExtensions::CreateRelativeLocal(TemplateFactory::GetTower(), &CacheNode());
}

void EnemyTowerScript::OnHitted() {
  EnemyScript::OnHitted();
  Messenger::Broadcast(GameEvent::Enemy_BombConsume);
}

void EnemyTowerScript::OnMissed() { Messenger::Broadcast(GameEvent::Enemy_BombConsume); }

}  // namespace Skerrow
