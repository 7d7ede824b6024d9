#include "game/ui/shown_in_play.h"

#include "game/flow/bus_subscription.h"

namespace Skerrow {

using KestFramework::GameEvent;

void ShownInPlay::Begin(Engine::SceneObject& object) {
  _object = &object;
  object.SetActive(false);
  Listen(true);
}

void ShownInPlay::End() {
  if (_listening) Listen(false);
}

void ShownInPlay::Listen(bool subscribe) {
  _listening = subscribe;
  BusSubscription::Set(subscribe, GameEvent::Game_Start, Callback<>(this, &ShownInPlay::GameEvent_OnGameStart));
  BusSubscription::Set(subscribe, GameEvent::Game_End, Callback<bool>(this, &ShownInPlay::GameEvent_OnGameEnd));
}

void ShownInPlay::GameEvent_OnGameStart() {
  if (Engine::SceneObject* object = _object.Get()) object->SetActive(true);
}

void ShownInPlay::GameEvent_OnGameEnd(bool) {
  if (Engine::SceneObject* object = _object.Get()) object->SetActive(false);
}

}  // namespace Skerrow
