#pragma once
// What a jackpot throw earned, over the board: a fresh mark per hit, "$25" in the piece's
// colour or the miss mark. Each mark removes itself, so nothing shown is ever touched again.
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "framework/events/bus_subscription.h"
#include "game/jackpot/jackpot_board.h"

namespace Skerrow {

class JackpotNotification : public Engine::Component {
 public:
  static constexpr const char* CoinFormat = "${0}";

  /// The mark of a landing on a piece (its text takes the coins and colour) and of a miss.
  void SetTemplates(const Engine::Template& coinMark, const Engine::Template& missMark);

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnJackpotHit(const JackpotBoard::Piece* piece);
  void Listen();

  Engine::Template _coinMark;
  Engine::Template _missMark;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
