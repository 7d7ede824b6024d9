#pragma once
// Small random helpers on the engine's global generator.
#include <stdexcept>

#include "engine/core/random.h"
#include "framework/utils/enum_names.h"

namespace KestFramework {

class KestRandom {
 public:
  /// True when a uniform value in [0, 1] is below `probability`.
  static bool Bool(float probability) { return Engine::Random::Value() < probability; }
  /// +1 or -1 with equal chance.
  static float SignFloat() { return Engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f; }
  /// +1 or -1 with equal chance.
  static int SignInt() { return Engine::Random::Range(0, 2) == 1 ? 1 : -1; }
  /// One of T's declared values, each equally likely.
  template <ScopedEnum T>
  static T EnumValue() {
    auto values = EnumValues<T>();
    static_assert(!EnumValues<T>().empty(), "the enumeration declares no value");
    return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
  }
};

}  // namespace KestFramework
