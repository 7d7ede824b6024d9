#include "game/ui/button_cheat.h"

#include "engine/core/runtime.h"

namespace Skerrow {

void ButtonCheat::Awake() {
  ButtonOpenPopup::Awake();
  if (_keptForDevelopers) return;
  _removed = true;
  Engine::Destroy(&CacheSceneObject());
}

void ButtonCheat::Start() {
  if (!_removed) _shownInPlay.Begin(CacheSceneObject());
}

void ButtonCheat::OnDestroy() {
  _shownInPlay.End();
  ButtonOpenPopup::OnDestroy();
}

}  // namespace Skerrow
