#include "game/flow/win_game_manager.h"

#include <string>

#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_end_popup.h"

namespace Skerrow {

void WinGameManager::Awake() {
  LevelEndPopup::Wire(*this, _btnContinue.Get(), [this] { ButtonContinue_OnClicked(); });
}

void WinGameManager::Construct(int coin) {
  if (Engine::Text* text = _txtReward.Get()) text->SetText("+" + std::to_string(coin));
}

void WinGameManager::ButtonContinue_OnClicked() { GameManager::LoadScene(); }

}  // namespace Skerrow
