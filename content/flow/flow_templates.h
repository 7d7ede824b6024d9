#pragma once
// The level flow's popups, by name: the start popup (the level, what it asks, PLAY; it also
// closes itself after a few seconds), the win popup (the coins paid, CONTINUE) and the lose
// popup (REPLAY). All share the game's popup look.
#include <string>

namespace Content {

class FlowTemplates {
 public:
  static constexpr const char* StartPopup = "PopupStartGame";
  static constexpr const char* WinPopup = "PopupWinGame";
  static constexpr const char* LosePopup = "PopupLoseGame";
  /// Real seconds the start popup stays before it closes by itself.
  static constexpr float StartPopupDelay = 8.0f;

  /// What the saved level asks of the player, as the start popup words it.
  static std::string StartMessage();
  /// Registers the three popups.
  static void Register();
};

}  // namespace Content
