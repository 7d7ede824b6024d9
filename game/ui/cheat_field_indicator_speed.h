#pragma once
// The cheat field of the power bar's base speed (in memory only).
#include "game/ui/cheat_field_float.h"

namespace Skerrow {

class CheatFieldIndicatorSpeed : public CheatFieldFloat {
 protected:
  float Read() const override;
  void Write(float value) override;
};

}  // namespace Skerrow
