#pragma once
// On the win popup: shows the coins the level paid and leads on to the next scene. The popup
// cannot be closed; it stays until the scene is replaced.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Skerrow {

class WinGameManager : public Engine::Component {
 public:
  Engine::Button* BtnContinue() const { return _btnContinue.Get(); }
  void SetBtnContinue(Engine::Button* button) { _btnContinue = button; }
  Engine::Text* TxtReward() const { return _txtReward.Get(); }
  void SetTxtReward(Engine::Text* text) { _txtReward = text; }

  /// Shows the reward as "+{0}".
  void Construct(int coin);
  /// Loads the scene that follows the level.
  void ButtonContinue_OnClicked();

  /// Wires the button and forbids the popup's close.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Button> _btnContinue;
  Engine::Ref<Engine::Text> _txtReward;
};

}  // namespace Skerrow
