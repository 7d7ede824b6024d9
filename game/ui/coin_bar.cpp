#include "game/ui/coin_bar.h"

#include "game/save/data_manager.h"

namespace Skerrow {

void CoinBar::Awake() { Construct(DataManager::GameProgress().Coin()); }

void CoinBar::Start() {
  DataManager::GameProgress().CoinData().OnDataChanged += Callback<int>(this, &CoinBar::CoinData_OnDataChanged);
}

void CoinBar::CoinData_OnDataChanged(int coin) { AddValue(coin - Value(), 0.0f, 1.0f); }

void CoinBar::OnDestroy() {
  ValueBar::OnDestroy();
  // The balance outlives every scene: a bar that forgot to leave would be called after death.
  DataManager::GameProgress().CoinData().OnDataChanged -= Callback<int>(this, &CoinBar::CoinData_OnDataChanged);
}

}  // namespace Skerrow
