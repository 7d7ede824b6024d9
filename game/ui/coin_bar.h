#pragma once
// The coin balance on screen. Every change of the saved balance, from wherever it comes (a
// win, the jackpot, a purchase, the cheat panel), counts the bar to the new balance in one second.
#include "game/ui/value_bar.h"

namespace Skerrow {

class CoinBar : public ValueBar {
 public:
  /// Listener of the balance: counts from the value shown to `coin`, at once, over 1 second.
  void CoinData_OnDataChanged(int coin);

  /// Shows the saved balance.
  void Awake() override;
  /// Starts listening to the balance.
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Skerrow
