#pragma once
// The coin bar at the top right of the portrait screen: a gold coin overlapping the left end
// of a dark pill that holds the balance. Its animation player has the "Plus" clip (the coin
// swells, the number pops) and the "Minus" clip (the pill shakes, the coin shrinks); a count
// asks for the clip at every step, so the bar pulses for as long as it counts.
#include "engine/core/scene_object.h"

namespace Content {

class CoinBarTemplate {
 public:
  static constexpr const char* Name = "CoinBar";
  /// Size in canvas units, and its distance from the screen's top right corner.
  static constexpr float Width = 240.0f;
  static constexpr float Height = 100.0f;
  static constexpr float Margin = 20.0f;
  static constexpr float TopMargin = 40.0f;
  static constexpr float ValueFontSize = 52.0f;

  static Engine::SceneObject* Build();
};

}  // namespace Content
