#pragma once
// On the lose popup: the replay button loads the main scene again, which plays the same
// level on a newly laid line. The popup cannot be closed.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Skerrow {

class LoseGameManager : public Engine::Component {
 public:
  Engine::Button* BtnReplay() const { return _btnReplay.Get(); }
  void SetBtnReplay(Engine::Button* button) { _btnReplay = button; }

  /// Loads the scene that follows the level (the same level after a loss).
  void ButtonReplay_OnClicked();

  /// Wires the button and forbids the popup's close.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Button> _btnReplay;
};

}  // namespace Skerrow
