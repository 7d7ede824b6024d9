#pragma once
// The cheat field of the damage upgrades bought.
#include "game/ui/cheat_field_int.h"

namespace Skerrow {

class CheatFieldDamageLevel : public CheatFieldInt {
 protected:
  int Read() const override;
  void Write(int value) override;
};

}  // namespace Skerrow
