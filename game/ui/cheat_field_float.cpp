#include "game/ui/cheat_field_float.h"

#include "game/ui/cheat_text.h"

namespace Skerrow {

std::string CheatFieldFloat::_startValue() { return CheatText::Format(Read()); }

void CheatFieldFloat::InputField_OnValueChanged(const std::string& value) {
  std::optional<float> parsed = CheatText::ParseFloat(value);
  if (parsed && *parsed > 0.0f) Write(*parsed);
}

}  // namespace Skerrow
