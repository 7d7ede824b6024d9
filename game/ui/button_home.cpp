#include "game/ui/button_home.h"

#include "game/flow/game_manager.h"

namespace Skerrow {

void ButtonHome::Start() { _shownInPlay.Begin(CacheSceneObject()); }

void ButtonHome::OnDestroy() {
  _shownInPlay.End();
  ButtonBase::OnDestroy();
}

void ButtonHome::Button_OnClick() {
  ButtonBase::Button_OnClick();
  GameManager::LoadScene();
}

}  // namespace Skerrow
