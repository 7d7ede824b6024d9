#include "game/ui/cheat_field_toggle_jackpot.h"

#include "game/save/data_manager.h"

namespace Skerrow {

bool CheatFieldToggleJackpot::_value() const { return DataManager::GameProgress().JackpotLevel(); }
void CheatFieldToggleJackpot::_setValue(bool value) { DataManager::GameProgress().SetJackpotLevel(value); }

}  // namespace Skerrow
