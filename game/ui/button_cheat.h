#pragma once
// The button that opens the cheat panel, shown only while a level is in play. Players never
// see it: it removes itself at creation, unless the game was started in developer mode
// (`skerrow --cheats`), which keeps it on the HUD.
#include "game/ui/button_open_popup.h"
#include "game/ui/shown_in_play.h"

namespace Skerrow {

class ButtonCheat : public ButtonOpenPopup {
 public:
  /// Developer mode: cheat buttons made from now on stay.
  static void SetKeptForDevelopers(bool kept) { _keptForDevelopers = kept; }
  static bool KeptForDevelopers() { return _keptForDevelopers; }

  /// The button wiring, then its own removal outside developer mode.
  void Awake() override;
  /// Hides itself until the level starts.
  void Start() override;
  void OnDestroy() override;

 private:
  static inline bool _keptForDevelopers = false;
  bool _removed = false;
  ShownInPlay _shownInPlay;
};

}  // namespace Skerrow
