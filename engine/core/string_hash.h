#pragma once
// The engine's hash of a name, used where a name is looked up often (animator parameters):
// 32-bit FNV-1a, the same on every platform and build.
#include <cstdint>
#include <string_view>

namespace Engine {

/// The hash of `name`, stable across runs.
constexpr int StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Engine
