#include "game/jackpot/jackpot_bomb_capacity.h"

#include "framework/events/messenger.h"
#include "framework/utils/composite_format.h"
#include "game/config/game_config.h"

namespace Skerrow {

using KestFramework::GameEvent;

void JackpotBombCapacity::Start() {
  Listen();
  _bombCapacity = GameConfig::JackpotBomb();
  UpdateUI();
  CacheSceneObject().SetActive(false);
}

void JackpotBombCapacity::Listen() {
  _bus.Add(GameEvent::Game_Start, this, &JackpotBombCapacity::GameEvent_OnGameStart);
  _bus.Add(GameEvent::Jackpot_Aim, this, &JackpotBombCapacity::GameEvent_OnJackpotAim);
  _bus.Add(GameEvent::Jackpot_Turn, this, &JackpotBombCapacity::GameEvent_OnJackpotTurn);
  _bus.Add(GameEvent::Game_End, this, &JackpotBombCapacity::GameEvent_OnGameEnd);
}

void JackpotBombCapacity::UpdateUI() {
  if (Engine::Text* text = _txtMain.Get())
    text->SetText(KestFramework::CompositeFormat::Format(BombFormat, _bombCapacity));
}

void JackpotBombCapacity::GameEvent_OnGameStart() { CacheSceneObject().SetActive(true); }

void JackpotBombCapacity::GameEvent_OnJackpotAim(float) {
  if (_ended || _bombCapacity <= 0) return;
  _bombCapacity -= 1;
  UpdateUI();
}

void JackpotBombCapacity::GameEvent_OnJackpotTurn() {
  if (_ended || _bombCapacity > 0) return;
  KestFramework::Messenger::Broadcast(GameEvent::Game_End, true);
}

void JackpotBombCapacity::GameEvent_OnGameEnd(bool) {
  _ended = true;
  CacheSceneObject().SetActive(false);
}

}  // namespace Skerrow
