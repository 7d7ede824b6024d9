#include "game/flow/input_manager.h"

#include "framework/events/messenger.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void InputManager::Awake() {
  Singleton::Awake();
  if (!_touchPanel) return;
  _touchPanel->OnPointerDownEvent += TouchPanel::PointerCallback(this, &InputManager::TouchPanel_OnPointerDown);
  _touchPanel->OnPointerUpEvent += TouchPanel::PointerCallback(this, &InputManager::TouchPanel_OnPointerUp);
}

void InputManager::TouchPanel_OnPointerDown(const Engine::PointerEventData&) { Messenger::Broadcast(GameEvent::Input_FireDown); }
void InputManager::TouchPanel_OnPointerUp(const Engine::PointerEventData&) { Messenger::Broadcast(GameEvent::Input_FireUp); }

}  // namespace Skerrow
