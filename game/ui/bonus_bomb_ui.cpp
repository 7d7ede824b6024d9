#include "game/ui/bonus_bomb_ui.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "framework/events/messenger.h"
#include "framework/utils/composite_format.h"
#include "game/config/game_config.h"
#include "game/config/gameplay_config.h"
#include "game/save/data_manager.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void BonusBombUI::Awake() {
  if (GameProgress::IsTowerLevel(DataManager::GameProgress().LevelIndex())) return;
  _removed = true;
  Engine::Destroy(&CacheSceneObject());
}

void BonusBombUI::Start() {
  if (_removed) return;
  Listen();
  _bombCapacity = GameConfig::GetBombCapacity();
  UpdateUI();
  CacheSceneObject().SetActive(false);
}

void BonusBombUI::OnDestroy() {
  _tween.Kill();
}

void BonusBombUI::Listen() {
  _bus.Add(GameEvent::Game_Start, this, &BonusBombUI::GameEvent_OnGameStart);
  _bus.Add(GameEvent::Enemy_BombConsume, this, &BonusBombUI::GameEvent_OnBombConsume);
  _bus.Add(GameEvent::Aim_Power, this, &BonusBombUI::GameEvent_OnAimPower);
  _bus.Add(GameEvent::Game_End, this, &BonusBombUI::GameEvent_OnGameEnd);
}

void BonusBombUI::UpdateUI() {
  if (Engine::Text* text = _txtMain.Get())
    text->SetText(KestFramework::CompositeFormat::Format(BombFormat, _bombCapacity));
}

void BonusBombUI::GameEvent_OnGameStart() { CacheSceneObject().SetActive(true); }

void BonusBombUI::GameEvent_OnAimPower(PowerIndicator::AimData) {
  // The bomb is spent when it is thrown, before it lands.
  _bombCapacity -= 1;
  UpdateUI();
}

void BonusBombUI::GameEvent_OnBombConsume() {
  if (_bombCapacity <= 0) {
    // Out of bombs with the tower standing: lost, unless the budget is the jackpot's.
    Messenger::Broadcast(GameEvent::Game_End, DataManager::GameProgress().JackpotLevel());
    return;
  }
  _tween.Kill();
  // Real time, like an enemy's answer: the slow motion does not stretch the wait.
  _tween = Engine::Tween::DelayedCall(
      GameplayConfig::EnemyAttackDelay(), [] { Messenger::Broadcast(GameEvent::Player_Turn); }, true);
}

void BonusBombUI::GameEvent_OnGameEnd(bool) { CacheSceneObject().SetActive(false); }

}  // namespace Skerrow
