#pragma once
// The level caption, on an object with a text: "LEVEL 4", or "BONUS LEVEL" in the jackpot
// level. Set once, when created.
#include "engine/core/component.h"

namespace Skerrow {

class CurrentLevelText : public Engine::Component {
 public:
  static constexpr const char* LevelFormat = "LEVEL {0}";
  static constexpr const char* LevelBonus = "BONUS LEVEL";

  void Awake() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace Skerrow
