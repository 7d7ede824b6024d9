#include "game/ui/button_reload.h"

#include "game/flow/game_manager.h"

namespace Skerrow {

void ButtonReload::Button_OnClick() {
  ButtonBase::Button_OnClick();
  GameManager::LoadScene();
}

}  // namespace Skerrow
