#pragma once
// One piece of the jackpot board: its own material in the piece's colour, its coin labels, and
// the blink of a hit (two sparks and a white flash) that lasts until the next turn.
#include <memory>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "game/jackpot/jackpot_board.h"

namespace Skerrow {

class JackpotPiece : public KestFramework::CachedBehaviour {
 public:
  /// Local x of the two sparks of a blink, one on each side.
  static constexpr float SparkDistance = 0.45f;
  /// Seconds of one half of the blink, colour to white.
  static constexpr float BlinkDuration = 0.15f;
  /// Label font size per unit of the piece's weight.
  static constexpr int DefaultFontSize = 8;

  /// Binds the piece to its record, colours it and writes its labels.
  void Construct(const JackpotBoard::Piece& piece);
  /// Writes the coins into every world text below the piece, at world scale 1.
  void SetText();
  /// The hit effect: two sparks and a white blink until the next turn.
  void Blink();
  void Hit() { Blink(); }

  const JackpotBoard::Piece& Piece() const { return _piece; }
  /// The piece's own copy of its renderer's material, made on first use.
  const Engine::MaterialPtr& Material();
  bool IsBlinking() const { return _tween.IsActive(); }

  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnJackpotTurn();
  void Listen();

  Engine::MaterialPtr _material;
  Engine::Tween _tween;
  JackpotBoard::Piece _piece;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
