#pragma once
// The designer's cheat panel: a popup card titled "CHEATS" with one labelled row per value
// (a number field, or an On/Off switch for the jackpot flag) and a CLOSE button. Every field
// shows the current value when the panel opens and writes at each keystroke.
#include "engine/core/scene_object.h"

namespace Content {

class CheatPanelTemplate {
 public:
  static constexpr const char* Name = "CheatPanel";
  static constexpr float RowHeight = 84.0f;
  static constexpr float LabelFontSize = 40.0f;
  static constexpr float FieldFontSize = 46.0f;

  static Engine::SceneObject* Build();
  /// Registers the template under Name.
  static void Register();
};

}  // namespace Content
