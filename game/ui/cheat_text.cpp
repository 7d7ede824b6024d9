#include "game/ui/cheat_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Skerrow {

namespace {
// from_chars also reads "inf", "nan" and exponents; the panel's fields hold plain decimals.
bool PlainDecimal(std::string_view text) {
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
  return true;
}
}  // namespace

std::optional<int> CheatText::ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<float> CheatText::ParseFloat(std::string_view text) {
  if (text.empty() || !PlainDecimal(text)) return std::nullopt;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string CheatText::Format(int value) {
  std::array<char, 16> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

std::string CheatText::Format(float value) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

}  // namespace Skerrow
