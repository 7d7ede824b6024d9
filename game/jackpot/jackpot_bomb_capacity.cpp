#include "game/jackpot/jackpot_bomb_capacity.h"

#include "framework/events/messenger.h"
#include "framework/utils/composite_format.h"
#include "game/config/game_config.h"
#include "game/flow/bus_subscription.h"

namespace Skerrow {

using KestFramework::GameEvent;

void JackpotBombCapacity::Start() {
  Listen(true);
  _bombCapacity = GameConfig::JackpotBomb();
  UpdateUI();
  CacheSceneObject().SetActive(false);
}

void JackpotBombCapacity::OnDestroy() {
  if (_listening) Listen(false);
}

void JackpotBombCapacity::Listen(bool subscribe) {
  _listening = subscribe;
  BusSubscription::Set(subscribe, GameEvent::Game_Start,
                       Callback<>(this, &JackpotBombCapacity::GameEvent_OnGameStart));
  BusSubscription::Set(subscribe, GameEvent::Jackpot_Aim,
                       Callback<float>(this, &JackpotBombCapacity::GameEvent_OnJackpotAim));
  BusSubscription::Set(subscribe, GameEvent::Jackpot_Turn,
                       Callback<>(this, &JackpotBombCapacity::GameEvent_OnJackpotTurn));
  BusSubscription::Set(subscribe, GameEvent::Game_End, Callback<bool>(this, &JackpotBombCapacity::GameEvent_OnGameEnd));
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
