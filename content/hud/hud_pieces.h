#pragma once
// Small builders the HUD's templates share. Nothing here takes touches: the whole screen
// under the HUD is the touch panel.
#include <string>

#include "engine/core/texture.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Content {

class HudPieces {
 public:
  /// An element of `size` under `parent`, anchored and pivoted at `anchor`, placed `position`
  /// from it.
  static Engine::RectTransform* Place(const std::string& name, Engine::Node* parent, Engine::Vector2 size,
                                      Engine::Vector2 anchor, Engine::Vector2 position);
  /// A picture of `size` centred `position` from its parent's centre.
  static Engine::Image* Picture(const std::string& name, Engine::Node* parent, Engine::Vector2 size,
                                Engine::Vector2 position, Engine::SpritePtr sprite,
                                const Engine::Color& color = Engine::Color::White());
  /// A translucent dark rounded panel filling `rect`, so white text reads over sea and sky.
  static Engine::Image* Backing(Engine::RectTransform& rect);
  /// A bold label filling `parent`, with a dark drop shadow `shadow` units below it when set.
  static Engine::Text* Label(Engine::Node* parent, const std::string& text, float fontSize, const Engine::Color& color,
                             float shadow = 0.0f);
};

}  // namespace Content
