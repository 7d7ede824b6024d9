#pragma once
// The cheat field of the zero-based index of the level to play next.
#include "game/ui/cheat_field_int.h"

namespace Skerrow {

class CheatFieldLevel : public CheatFieldInt {
 protected:
  int Read() const override;
  void Write(int value) override;
};

}  // namespace Skerrow
