#include "game/flow/tutorial_script.h"

#include "game/config/gameplay_config.h"
#include "game/flow/bus_subscription.h"
#include "game/flow/data_manager.h"

namespace Skerrow {

using KestFramework::GameEvent;

void TutorialScript::Start() {
  _jackpot = DataManager::GameProgress().JackpotLevel();
  Listen(true);
  CacheSceneObject().SetActive(false);
}

void TutorialScript::OnDestroy() {
  Listen(false);
  _tween.Kill();
}

void TutorialScript::Listen(bool subscribe) {
  if (_jackpot) {
    BusSubscription::Set(subscribe, GameEvent::Jackpot_Turn,
                         Callback<>(this, &TutorialScript::GameEvent_OnJackpotTurn));
    BusSubscription::Set(subscribe, GameEvent::Jackpot_Aim,
                         Callback<float>(this, &TutorialScript::GameEvent_OnJackpotAim));
  } else {
    BusSubscription::Set(subscribe, GameEvent::Player_Turn, Callback<>(this, &TutorialScript::GameEvent_OnPlayerTurn));
    BusSubscription::Set(subscribe, GameEvent::Aim_Power,
                         Callback<PowerIndicator::AimData>(this, &TutorialScript::GameEvent_OnAimPower));
  }
  BusSubscription::Set(subscribe, GameEvent::Game_End, Callback<bool>(this, &TutorialScript::GameEvent_OnGameEnd));
}

void TutorialScript::Show() {
  const GameProgress& progress = DataManager::GameProgress();
  if (progress.LevelIndex() <= GameplayConfig::TutorialOffLevelIndex() || progress.JackpotLevel()) {
    CacheSceneObject().SetActive(true);
    return;
  }
  CacheSceneObject().SetActive(false);
  _tween.Kill();
  // Scaled time: the idle wait is part of the turn's own pace.
  _tween =
      Engine::Tween::DelayedCall(GameplayConfig::TutorialIdleTime(), [this] { CacheSceneObject().SetActive(true); });
}

void TutorialScript::Hide() {
  _tween.Kill();
  CacheSceneObject().SetActive(false);
}

}  // namespace Skerrow
