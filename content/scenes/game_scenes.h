#pragma once
// The game's three scenes by build index: 0 the start-up scene, 1 the main level, 2 the
// jackpot level.
namespace Content {

class GameScenes {
 public:
  static constexpr int StartupIndex = 0;

  /// Registers the three scenes, with the main level's popup and HUD templates.
  static void Register();
};

}  // namespace Content
