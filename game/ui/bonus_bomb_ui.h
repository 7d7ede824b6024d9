#pragma once
// The bomb budget of a tower level, shown as "x3". It also keeps the turns going there: a
// tower never throws back, so after each bomb that leaves it standing this counter hands the
// turn back to the player, or ends the level once no bomb is left. Outside tower levels it
// removes itself.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "game/combat/power_indicator.h"

namespace Skerrow {

class BonusBombUI : public KestFramework::CachedBehaviour {
 public:
  static constexpr const char* BombFormat = "x{0}";

  Engine::Text* TxtMain() const { return _txtMain.Get(); }
  void SetTxtMain(Engine::Text* text) { _txtMain = text; }
  /// Bombs left in this tower level.
  int BombCapacity() const { return _bombCapacity; }

  /// Writes the bombs left into the text.
  void UpdateUI();

  /// Removes its object unless the saved level is a tower level.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnGameStart();
  void GameEvent_OnAimPower(PowerIndicator::AimData aimData);
  void GameEvent_OnBombConsume();
  void GameEvent_OnGameEnd(bool isWin);
  void Listen();

  Engine::Ref<Engine::Text> _txtMain;
  int _bombCapacity = 0;
  Engine::Tween _tween;
  bool _removed = false;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
