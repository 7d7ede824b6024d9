#include "game/ui/cheat_field_enemy_hp.h"

#include "game/config/game_config.h"

namespace Skerrow {

int CheatFieldEnemyHP::Read() const { return GameConfig::EnemyBaseHP(); }
void CheatFieldEnemyHP::Write(int value) { GameConfig::SetEnemyBaseHP(value); }

}  // namespace Skerrow
