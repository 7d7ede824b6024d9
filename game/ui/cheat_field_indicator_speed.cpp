#include "game/ui/cheat_field_indicator_speed.h"

#include "game/config/game_config.h"

namespace Skerrow {

float CheatFieldIndicatorSpeed::Read() const { return GameConfig::PowerIndicatorBaseSpeed(); }
void CheatFieldIndicatorSpeed::Write(float value) { GameConfig::SetPowerIndicatorBaseSpeed(value); }

}  // namespace Skerrow
