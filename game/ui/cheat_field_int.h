#pragma once
// A cheat field holding a 32-bit integer. Counts (coins, levels) are clamped at 0, since a
// negative upgrade level would make the next upgrade pay the player; bases must be above 0.
#include "game/ui/cheat_field.h"

namespace Skerrow {

class CheatFieldInt : public CheatField {
 protected:
  enum class Allowed { ZeroOrMore, Positive };
  virtual int Read() const = 0;
  virtual void Write(int value) = 0;
  virtual Allowed Range() const { return Allowed::ZeroOrMore; }

  std::string _startValue() override;
  void InputField_OnValueChanged(const std::string& value) override;
};

}  // namespace Skerrow
