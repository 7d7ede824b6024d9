#pragma once
// The switch of the music.
#include "game/ui/button_toggle.h"

namespace Skerrow {

class ButtonToggleMusic : public ButtonToggle {
 protected:
  KestFramework::KestData<bool>& _setting() override;
};

}  // namespace Skerrow
