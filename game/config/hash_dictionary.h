#pragma once
// The hashed animator parameter names the characters set their triggers with.
#include "engine/core/string_hash.h"

namespace Skerrow {

class HashDictionary {
 public:
  static constexpr int Idle = Engine::StringToHash("Idle");
  static constexpr int Dead = Engine::StringToHash("Dead");
  static constexpr int Hitted = Engine::StringToHash("Hitted");
  static constexpr int Run = Engine::StringToHash("Run");
  static constexpr int Attack = Engine::StringToHash("Attack");
  static constexpr int Joke = Engine::StringToHash("Joke");
  static constexpr int Victory = Engine::StringToHash("Victory");
  static constexpr int Fall = Engine::StringToHash("Fall");
};

}  // namespace Skerrow
