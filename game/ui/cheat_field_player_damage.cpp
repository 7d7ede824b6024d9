#include "game/ui/cheat_field_player_damage.h"

#include "game/config/game_config.h"

namespace Skerrow {

int CheatFieldPlayerDamage::Read() const { return GameConfig::PlayerBaseDamage(); }
void CheatFieldPlayerDamage::Write(int value) { GameConfig::SetPlayerBaseDamage(value); }

}  // namespace Skerrow
