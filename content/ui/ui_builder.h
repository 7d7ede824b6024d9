#pragma once
// Small builders for the UI of scenes and templates: the "editor" of our canvases.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Content {

/// The game's UI colours; their roles are in docs/look_and_feel.md.
namespace UiColors {
inline constexpr Engine::Color Sea = Engine::Color::FromHex(0x3DB5E6);
inline constexpr Engine::Color SeaLight = Engine::Color::FromHex(0x8FDCF5);
inline constexpr Engine::Color Card = Engine::Color::FromHex(0xFFF8EC);
inline constexpr Engine::Color Ink = Engine::Color::FromHex(0x2B2B33);
inline constexpr Engine::Color InkSoft = Engine::Color::FromHex(0x55555F);
inline constexpr Engine::Color Primary = Engine::Color::FromHex(0xF29A38);
inline constexpr Engine::Color Secondary = Engine::Color::FromHex(0x9AA3AD);
inline constexpr Engine::Color Dim = Engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
}  // namespace UiColors

class UiBuilder {
 public:
  /// The smallest text size at the reference resolution: anything smaller is unreadable on a phone.
  static constexpr float MinFontSize = 36.0f;

  /// A screen canvas scaled from the 1080 x 1920 reference, drawn above lower sort orders.
  static Engine::Canvas* ScreenCanvas(const std::string& name, int sortOrder);
  /// An empty UI element under `parent`, `size` canvas units, centred.
  static Engine::RectTransform* Element(const std::string& name, Engine::Node* parent, Engine::Vector2 size);
  /// The same, filling its parent.
  static Engine::RectTransform* Filling(const std::string& name, Engine::Node* parent);
  /// A plain or sprite image on a new element.
  static Engine::Image* AddImage(Engine::RectTransform& rect, const Engine::Color& color,
                                 Engine::SpritePtr sprite = nullptr);
  /// A rounded panel image on a new element.
  static Engine::Image* AddRoundedImage(Engine::RectTransform& rect, const Engine::Color& color);
  /// A text on a new element filling `parent`; never smaller than MinFontSize.
  static Engine::Text* AddText(Engine::Node* parent, const std::string& name, const std::string& text, float fontSize,
                               const Engine::Color& color);
  /// A rounded button with a white label, `size` canvas units, under `parent`.
  static Engine::Button* AddButton(Engine::Node* parent, const std::string& name, const std::string& label,
                                   Engine::Vector2 size, const Engine::Color& color);
};

}  // namespace Content
