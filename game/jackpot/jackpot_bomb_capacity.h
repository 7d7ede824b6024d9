#pragma once
// The jackpot's bomb counter, "x4": one bomb off at every release, and the end of the level
// at the first turn that finds none left (so the last bomb lands and pays first).
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class JackpotBombCapacity : public KestFramework::CachedBehaviour {
 public:
  static constexpr const char* BombFormat = "x{0}";

  Engine::Text* TxtMain() const { return _txtMain.Get(); }
  void SetTxtMain(Engine::Text* text) { _txtMain = text; }
  /// Bombs left.
  int BombCapacity() const { return _bombCapacity; }

  /// Writes the bombs left into the text.
  void UpdateUI();

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnGameStart();
  void GameEvent_OnJackpotAim(float power);
  void GameEvent_OnJackpotTurn();
  void GameEvent_OnGameEnd(bool isWin);
  void Listen();

  Engine::Ref<Engine::Text> _txtMain;
  int _bombCapacity = 0;
  bool _ended = false;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
