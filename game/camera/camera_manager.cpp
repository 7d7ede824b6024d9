#include "game/camera/camera_manager.h"

#include "framework/events/messenger.h"
#include "game/camera/camera_orbit.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void CameraManager::Start() {
  Messenger::AddListener(GameEvent::Game_End, Callback<bool>(this, &CameraManager::GameEvent_OnGameEnd));
}

void CameraManager::OnDestroy() {
  Singleton::OnDestroy();
  Messenger::RemoveListener(GameEvent::Game_End, Callback<bool>(this, &CameraManager::GameEvent_OnGameEnd));
}

void CameraManager::GameEvent_OnGameEnd(bool isWin) {
  // A lost level leaves the camera where the follow put it.
  if (!isWin) return;
  if (auto* orbit = GetComponent<CameraOrbit>()) orbit->Play();
}

}  // namespace Skerrow
