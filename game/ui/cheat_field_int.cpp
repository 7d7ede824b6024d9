#include "game/ui/cheat_field_int.h"

#include <algorithm>

#include "game/ui/cheat_text.h"

namespace Skerrow {

std::string CheatFieldInt::_startValue() { return CheatText::Format(Read()); }

void CheatFieldInt::InputField_OnValueChanged(const std::string& value) {
  std::optional<int> parsed = CheatText::ParseInt(value);
  if (!parsed) return;
  if (Range() == Allowed::Positive) {
    if (*parsed > 0) Write(*parsed);
    return;
  }
  Write(std::max(0, *parsed));
}

}  // namespace Skerrow
