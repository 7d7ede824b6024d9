#include "game/ui/cheat_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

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
#if defined(__cpp_lib_to_chars)
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
#else
  // A standard library without floating-point from_chars (the browser build's): a stream in
  // the classic locale reads the same plain decimals, never throwing.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  in >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

std::string CheatText::Format(int value) {
  std::array<char, 16> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

std::string CheatText::Format(float value) {
#if defined(__cpp_lib_to_chars)
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
#else
  // The shortest digits that read back as the same float, in the classic locale.
  for (int digits = 1;; ++digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(digits);
    out << value;
    if (digits >= 9 || ParseFloat(out.str()) == value) return out.str();
  }
#endif
}

}  // namespace Skerrow
