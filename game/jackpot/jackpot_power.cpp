#include "game/jackpot/jackpot_power.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "framework/events/messenger.h"
#include "game/flow/bus_subscription.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void JackpotPower::Start() {
  Listen(true);
  CacheSceneObject().SetActive(false);
}

void JackpotPower::OnDestroy() {
  if (_listening) Listen(false);
  _sequence.Kill();
}

void JackpotPower::Listen(bool subscribe) {
  _listening = subscribe;
  BusSubscription::Set(subscribe, GameEvent::Jackpot_Turn, Callback<>(this, &JackpotPower::GameEvent_OnJackpotTurn));
  BusSubscription::Set(subscribe, GameEvent::Input_FireDown, Callback<>(this, &JackpotPower::GameEvent_InputFireDown));
  BusSubscription::Set(subscribe, GameEvent::Input_FireUp, Callback<>(this, &JackpotPower::GameEvent_InputFireUp));
  BusSubscription::Set(subscribe, GameEvent::Jackpot_Hit,
                       Callback<const JackpotBoard::Piece*>(this, &JackpotPower::GameEvent_OnJackpotHit));
  BusSubscription::Set(subscribe, GameEvent::Game_End, Callback<bool>(this, &JackpotPower::GameEvent_OnGameEnd));
}

float JackpotPower::Power() const {
  const Engine::Image* bar = _imgPowerBar.Get();
  return bar ? std::clamp(bar->FillAmount(), 0.0f, 1.0f) : 0.0f;
}

void JackpotPower::Construct() {
  CacheSceneObject().SetActive(true);
  if (_sequence.IsActive()) {
    _sequence.Restart();
  } else {
    Engine::Image* bar = _imgPowerBar.Get();
    Engine::RectTransform* marker = _indicator.Get();
    auto* rect = GetComponent<Engine::RectTransform>();
    const float height = rect ? rect->Size().y : 0.0f;
    auto show = [bar, marker, height](float fill) {
      if (bar) bar->SetFillAmount(fill);
      if (marker) marker->SetAnchoredPosition(Engine::Vector2(marker->AnchoredPosition().x, fill * height));
    };
    show(0.0f);
    // Linear, so the power is the time held and never leaves [0, 1].
    _sequence = Engine::Tween::FromTo(0.0f, 1.0f, show, 1.0f / _fillSpeed)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .SetTarget(this);
  }
  _sequence.Pause();  // empty, waiting for the press
}

void JackpotPower::GameEvent_OnJackpotTurn() {
  // The last turn's end is raised inside that turn's broadcast: the bar does not re-arm after it.
  if (_ended) return;
  Construct();
  _isInputDown = false;
  _isStopped = false;
}

void JackpotPower::GameEvent_InputFireDown() {
  if (_isStopped) return;
  _isInputDown = true;
  _sequence.Play();
}

void JackpotPower::GameEvent_InputFireUp() {
  if (_isStopped || !_isInputDown) return;
  _sequence.Pause();
  _isStopped = true;
  Messenger::Broadcast(GameEvent::Jackpot_Aim, Power());
}

void JackpotPower::GameEvent_OnJackpotHit(const JackpotBoard::Piece*) { CacheSceneObject().SetActive(false); }

void JackpotPower::GameEvent_OnGameEnd(bool) {
  _ended = true;
  _isStopped = true;
  Engine::Destroy(&CacheSceneObject());
}

}  // namespace Skerrow
