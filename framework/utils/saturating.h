#pragma once
// Integer arithmetic on saved and configured numbers (coins, rewards, prices, levels) that
// stops at the limits of int instead of wrapping round: a designer's large value or a long
// career must not turn a reward negative.
#include <cstdint>
#include <limits>

namespace KestFramework {

/// `value` held inside the range of int.
constexpr int SaturateToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// a + b, held at the limits of int.
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) + b); }

/// a × b, held at the limits of int.
constexpr int SaturatingMultiply(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) * b); }

}  // namespace KestFramework
