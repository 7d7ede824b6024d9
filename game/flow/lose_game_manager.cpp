#include "game/flow/lose_game_manager.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_end_popup.h"

namespace Skerrow {

void LoseGameManager::Awake() {
  LevelEndPopup::Wire(*this, _btnReplay.Get(), [this] { ButtonReplay_OnClicked(); });
}

void LoseGameManager::ButtonReplay_OnClicked() { GameManager::LoadScene(); }

}  // namespace Skerrow
