#pragma once
// The cheat field of the player's base hit points (in memory only).
#include "game/ui/cheat_field_int.h"

namespace Skerrow {

class CheatFieldPlayerHP : public CheatFieldInt {
 protected:
  int Read() const override;
  void Write(int value) override;
  Allowed Range() const override { return Allowed::Positive; }
};

}  // namespace Skerrow
