#pragma once
// Loads the scene the saved progress chooses again: the level in play is abandoned and starts
// over from its start popup. A second tap while the transition runs does nothing.
#include "game/ui/button_base.h"

namespace Skerrow {

class ButtonReload : public ButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Skerrow
