#pragma once
// What the win and the lose popups share: they cannot be closed (neither the back key nor the
// background may dismiss the end of a level), and their one button leads to the next scene.
#include <functional>

#include "engine/core/component.h"

namespace Engine {
class Button;
}

namespace Skerrow {

class LevelEndPopup {
 public:
  /// Forbids the close of the popup on `owner`'s object and calls `onClick` at each click of
  /// `button`. Throws std::logic_error when the object carries no popup or there is no button.
  static void Wire(Engine::Component& owner, Engine::Button* button, std::function<void()> onClick);
};

}  // namespace Skerrow
