#include "game/ui/cheat_field_coin.h"

#include "game/save/data_manager.h"

namespace Skerrow {

int CheatFieldCoin::Read() const { return DataManager::GameProgress().Coin(); }
void CheatFieldCoin::Write(int value) { DataManager::GameProgress().SetCoin(value); }

}  // namespace Skerrow
