#pragma once
// The power bar of a jackpot throw: a bar that fills while the finger is held, sweeping empty
// to full and back, with a marker riding its top. The release sends the fill as the power.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "game/jackpot/jackpot_board.h"

namespace Skerrow {

class JackpotPower : public KestFramework::CachedBehaviour {
 public:
  /// Shows the bar, empty, waiting for a press.
  void Construct();

  Engine::Image* ImgPowerBar() const { return _imgPowerBar.Get(); }
  void SetImgPowerBar(Engine::Image* image) { _imgPowerBar = image; }
  Engine::RectTransform* Indicator() const { return _indicator.Get(); }
  void SetIndicator(Engine::RectTransform* marker) { _indicator = marker; }
  /// Full sweeps per second; positive (the loader refuses anything else).
  float FillSpeed() const { return _fillSpeed; }
  void SetFillSpeed(float fillSpeed) { _fillSpeed = fillSpeed; }
  /// The power a release would send now, 0 to 1.
  float Power() const;
  /// Ignoring input: before the first turn, after a release and after the end.
  bool IsStopped() const { return _isStopped; }

  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnJackpotTurn();
  void GameEvent_InputFireDown();
  void GameEvent_InputFireUp();
  void GameEvent_OnJackpotHit(const JackpotBoard::Piece* piece);
  void GameEvent_OnGameEnd(bool isWin);
  void Listen();

  Engine::Ref<Engine::Image> _imgPowerBar;
  Engine::Ref<Engine::RectTransform> _indicator;
  float _fillSpeed = 1.0f;
  /// One sweep drives both the fill and the marker, so the two can never drift apart.
  Engine::Tween _sequence;
  bool _isInputDown = false;
  bool _isStopped = true;
  bool _ended = false;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
