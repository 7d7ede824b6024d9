#pragma once
// The cheat switch of the saved jackpot flag: on, the next scene load opens the jackpot level.
#include "game/ui/cheat_field_toggle.h"

namespace Skerrow {

class CheatFieldToggleJackpot : public CheatFieldToggle {
 protected:
  bool _value() const override;
  void _setValue(bool value) override;
};

}  // namespace Skerrow
