#pragma once
// How the autoplay and the tour find their way on the screen, as a player's eyes would: where
// an element stands in screen pixels, what a finger there would touch, and whether a popup
// has opened and takes input.
#include "engine/math/math.h"

namespace Engine {
class Component;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Skerrow {

class ScreenReading {
 public:
  /// The screen pixel under the centre of a UI element (origin at the bottom left).
  static Engine::Vector2 PixelOf(Engine::RectTransform& rect);
  /// Whether the topmost thing under `pixel` that takes touches is `object`.
  static bool TopmostAt(Engine::Vector2 pixel, const Engine::SceneObject& object);
  /// The popup on `owner`'s object once it has opened and takes input.
  static bool PopupShown(const Engine::Component& owner);
};

}  // namespace Skerrow
