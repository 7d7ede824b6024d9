#pragma once
// The cheat field of the coin balance; the coin bar and the upgrade buttons follow it.
#include "game/ui/cheat_field_int.h"

namespace Skerrow {

class CheatFieldCoin : public CheatFieldInt {
 protected:
  int Read() const override;
  void Write(int value) override;
};

}  // namespace Skerrow
