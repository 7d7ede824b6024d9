#include "game/ui/cheat_field_player_hp.h"

#include "game/config/game_config.h"

namespace Skerrow {

int CheatFieldPlayerHP::Read() const { return GameConfig::PlayerBaseHP(); }
void CheatFieldPlayerHP::Write(int value) { GameConfig::SetPlayerBaseHP(value); }

}  // namespace Skerrow
