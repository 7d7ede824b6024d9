#include "content/ui/outlined_label.h"

#include "content/ui/ui_builder.h"

namespace Content {

Engine::Text* OutlinedLabel::Add(Engine::Node* parent, const std::string& text, float fontSize,
                                 const Engine::Color& color, const Engine::Color& outline, float thickness) {
  Engine::Text* label = UiBuilder::AddText(parent, "Label", text, fontSize, color);
  label->SetOutline(thickness, outline);
  return label;
}

}  // namespace Content
