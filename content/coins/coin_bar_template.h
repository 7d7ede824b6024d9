#pragma once
// The coin bar at the top right of the portrait screen: a gold coin overlapping the left end
// of a dark pill that holds the balance. Its animation player has the "Plus" clip (the coin
// swells, the number pops) and the "Minus" clip (the pill shakes, the coin shrinks); a count
// asks for the clip at every step, so the bar pulses for as long as it counts. Its place and
// sizes are HudLayout::CoinBar.
#include "engine/core/scene_object.h"

namespace Content {

class CoinBarTemplate {
 public:
  static constexpr const char* Name = "CoinBar";
  static Engine::SceneObject* Build();
};

}  // namespace Content
