#pragma once
// The look every popup shares: a centred card with rounded corners, an optional title, room
// for the popup's own content, one row of big buttons at the bottom, and the background dim
// with a pop-in scale as the opening. A popup template builds the look, adds its popup
// component to `root` and fills the body and the button row.
//
//   PopupLookParts look = PopupLook::Build("PopupMessage", "", 640.0f);
//   auto* popup = look.root->AddComponent<PopupMessage>();
//   popup->SetTxtMsg(PopupLook::AddMessage(*look.body, ""));
//   popup->SetBtnOK(PopupLook::AddButton(*look.buttonRow, "OK", 0, 1));
#include <string>

#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Content {

struct PopupLookParts {
  Engine::SceneObject* root = nullptr;    // the popup object, filling the popup canvas
  Engine::RectTransform* card = nullptr;  // the rounded card
  Engine::Text* title = nullptr;          // none when the popup has no title
  Engine::RectTransform* body = nullptr;  // between the title and the buttons
  Engine::RectTransform* buttonRow = nullptr;
};

class PopupLook {
 public:
  static constexpr float CardWidth = 900.0f;
  static constexpr float TitleFontSize = 80.0f;
  static constexpr float MessageFontSize = 56.0f;

  /// The popup object `name` with its card `cardHeight` units tall; an empty title leaves the
  /// body the whole card above the buttons.
  static PopupLookParts Build(const std::string& name, const std::string& title, float cardHeight);
  /// A wrapped message filling the body.
  static Engine::Text* AddMessage(Engine::RectTransform& body, const std::string& text);
  /// Button `index` of `count` in the row, side by side: orange, or grey when `secondary`.
  static Engine::Button* AddButton(Engine::RectTransform& row, const std::string& label, int index, int count,
                                   bool secondary = false);
};

}  // namespace Content
