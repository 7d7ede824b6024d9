#include "game/ui/cheat_field_hp_level.h"

#include "game/save/data_manager.h"

namespace Skerrow {

int CheatFieldHPLevel::Read() const { return DataManager::GameProgress().HPLevel(); }
void CheatFieldHPLevel::Write(int value) { DataManager::GameProgress().SetHPLevel(value); }

}  // namespace Skerrow
