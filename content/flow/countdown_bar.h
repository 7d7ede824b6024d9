#pragma once
// The start popup's timer made visible: a thin bar along the bottom of its PLAY button that
// empties from right to left as the seconds before the popup closes itself run out.
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Content {

class CountdownBar {
 public:
  /// Builds the bar inside `button` and returns its fill (a horizontal fill from the left).
  static Engine::Image* AddTo(Engine::Button& button);
};

}  // namespace Content
