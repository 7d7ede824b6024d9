#include "game/ui/cheat_field_damage_level.h"

#include "game/save/data_manager.h"

namespace Skerrow {

int CheatFieldDamageLevel::Read() const { return DataManager::GameProgress().DamageLevel(); }
void CheatFieldDamageLevel::Write(int value) { DataManager::GameProgress().SetDamageLevel(value); }

}  // namespace Skerrow
