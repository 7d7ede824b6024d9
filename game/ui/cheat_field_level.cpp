#include "game/ui/cheat_field_level.h"

#include "game/save/data_manager.h"

namespace Skerrow {

int CheatFieldLevel::Read() const { return DataManager::GameProgress().LevelIndex(); }
void CheatFieldLevel::Write(int value) { DataManager::GameProgress().SetLevelIndex(value); }

}  // namespace Skerrow
