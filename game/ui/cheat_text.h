#pragma once
// How the cheat panel reads and writes numbers: the whole text or nothing, never an
// exception, and floats in their shortest form that reads back to the same value ("700",
// "1.25"), the same in every locale.
#include <optional>
#include <string>
#include <string_view>

namespace Skerrow {

class CheatText {
 public:
  /// A 32-bit integer spelled by the whole of `text`; none for an empty text, a lone minus,
  /// other characters or a number too large for 32 bits.
  static std::optional<int> ParseInt(std::string_view text);
  /// A finite float spelled by the whole of `text` (digits, one point, a leading minus).
  static std::optional<float> ParseFloat(std::string_view text);
  static std::string Format(int value);
  static std::string Format(float value);
};

}  // namespace Skerrow
