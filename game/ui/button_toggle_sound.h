#pragma once
// The switch of the sound effects.
#include "game/ui/button_toggle.h"

namespace Skerrow {

class ButtonToggleSound : public ButtonToggle {
 protected:
  KestFramework::KestData<bool>& _setting() override;
};

}  // namespace Skerrow
