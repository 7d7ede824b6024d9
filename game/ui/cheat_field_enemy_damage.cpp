#include "game/ui/cheat_field_enemy_damage.h"

#include "game/config/game_config.h"

namespace Skerrow {

int CheatFieldEnemyDamage::Read() const { return GameConfig::EnemyBaseDamage(); }
void CheatFieldEnemyDamage::Write(int value) { GameConfig::SetEnemyBaseDamage(value); }

}  // namespace Skerrow
