#pragma once
// Rounded UI pieces shared by the combat widgets and the power bar.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/math/color.h"

namespace Engine {
class Image;
}

namespace Content {

class UiParts {
 public:
  /// A sliced rounded image on `object`; a larger `cornerScale` makes the corners smaller.
  /// It lets pointers through: the whole screen is the touch panel.
  static Engine::Image* RoundedImage(Engine::SceneObject& object, const Engine::Color& color, float cornerScale);
  /// A rounded image filling `parent`, grown by `outset` on every side (shrunk when negative).
  static Engine::Image* Stretched(const std::string& name, Engine::Node& parent, float outset,
                                  const Engine::Color& color, float cornerScale);
};

}  // namespace Content
