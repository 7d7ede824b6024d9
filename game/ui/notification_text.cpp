#include "game/ui/notification_text.h"

#include "framework/utils/scene_object_extensions.h"

namespace Skerrow {

using KestFramework::GameEvent;

void NotificationText::SetTemplates(Engine::Template miss, Engine::Template ok, Engine::Template great,
                                    Engine::Template perfect) {
  _miss = std::move(miss);
  _ok = std::move(ok);
  _great = std::move(great);
  _perfect = std::move(perfect);
}

void NotificationText::Start() { Listen(); }

void NotificationText::Listen() {
  _bus.Add(GameEvent::Aim_Angle, this, &NotificationText::GameEvent_AimAngle);
  _bus.Add(GameEvent::Aim_Power, this, &NotificationText::GameEvent_AimPower);
  _bus.Add(GameEvent::Enemy_Attack, this, &NotificationText::GameEvent_EnemyAttack);
}

void NotificationText::ShowNotification(AimTier tier) {
  const Engine::Template* mark = nullptr;
  switch (tier) {
    case AimTier::Miss:
      mark = &_miss;
      break;
    case AimTier::OK:
      mark = &_ok;
      break;
    case AimTier::Great:
      mark = &_great;
      break;
    case AimTier::Perfect:
      mark = &_perfect;
      break;
  }
  if (!mark) return;
  KestFramework::SceneObjectExtensions::Create(*mark, &CacheNode(), false);
}

}  // namespace Skerrow
