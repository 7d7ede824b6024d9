#pragma once
// The HUD's templates, by name: the strip's ordinary and boss nodes, the four tier marks and the
// jackpot's coin mark.
#include "engine/core/scene_object.h"
#include "game/config/aim_tier.h"

namespace Content {

class HudTemplates {
 public:
  static constexpr const char* LevelNode = "HudLevelNode";
  static constexpr const char* BossNode = "HudBossNode";
  static constexpr const char* MarkMiss = "TierMarkMiss";
  static constexpr const char* MarkOK = "TierMarkOK";
  static constexpr const char* MarkGreat = "TierMarkGreat";
  static constexpr const char* MarkPerfect = "TierMarkPerfect";
  /// The jackpot's "$25" over the board.
  static constexpr const char* MarkCoins = "MarkCoins";

  /// The mark's text of each tier: "MISS", "OK", "GREAT!", "PERFECT!".
  static const char* MarkText(Skerrow::AimTier tier);

  /// Registers the node and mark templates and the world icons.
  static void Register();
};

}  // namespace Content
