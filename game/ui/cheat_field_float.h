#pragma once
// A cheat field holding a float; speeds must be above 0 and finite (a speed of 0 stops the
// power bar for good and no level could be won).
#include "game/ui/cheat_field.h"

namespace Skerrow {

class CheatFieldFloat : public CheatField {
 protected:
  virtual float Read() const = 0;
  virtual void Write(float value) = 0;

  std::string _startValue() override;
  void InputField_OnValueChanged(const std::string& value) override;
};

}  // namespace Skerrow
