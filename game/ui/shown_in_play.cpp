#include "game/ui/shown_in_play.h"

namespace Skerrow {

using KestFramework::GameEvent;

void ShownInPlay::Begin(Engine::SceneObject& object) {
  _object = &object;
  object.SetActive(false);
  _bus.Add(GameEvent::Game_Start, this, &ShownInPlay::GameEvent_OnGameStart);
  _bus.Add(GameEvent::Game_End, this, &ShownInPlay::GameEvent_OnGameEnd);
}

void ShownInPlay::End() { _bus.Release(); }

void ShownInPlay::GameEvent_OnGameStart() {
  if (Engine::SceneObject* object = _object.Get()) object->SetActive(true);
}

void ShownInPlay::GameEvent_OnGameEnd(bool) {
  if (Engine::SceneObject* object = _object.Get()) object->SetActive(false);
}

}  // namespace Skerrow
