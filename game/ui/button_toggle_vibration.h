#pragma once
// The switch of the vibration.
#include "game/ui/button_toggle.h"

namespace Skerrow {

class ButtonToggleVibration : public ButtonToggle {
 protected:
  KestFramework::KestData<bool>& _setting() override;
};

}  // namespace Skerrow
