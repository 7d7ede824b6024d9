#pragma once
// The jackpot level's templates, by name: a board piece (a coloured slab with its collider and
// coin label), the jackpot bomb, the filling power bar at the right edge and the bonus popup
// that opens the level.
#include "engine/core/scene_object.h"

namespace Content {

class JackpotTemplates {
 public:
  static constexpr const char* Piece = "JackpotPiece";
  static constexpr const char* Bomb = "JackpotBomb";
  static constexpr const char* PowerBar = "JackpotPowerBar";
  static constexpr const char* BonusPopup = "PopupBonus";
  /// Height of a piece's slab; its top is at the piece's origin, where bombs aim.
  static constexpr float PieceHeight = 0.4f;

  /// Registers the four templates.
  static void Register();
};

}  // namespace Content
