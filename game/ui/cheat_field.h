#pragma once
// One labelled number of the cheat panel: the text input among its children starts out
// showing the current value, and every edit writes the value at once. Text that does not
// make a number the value may take (an empty field while retyping, a lone minus, a number
// too large) leaves the value as it was; when the edit ends the field shows the value kept.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class CheatField : public KestFramework::CachedBehaviour {
 public:
  Engine::InputField* GetInputField() const { return _inputField.Get(); }

  /// Shows the start value, then hears the edits. Throws std::logic_error without an input field.
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 protected:
  /// The text shown when the field is created; empty here.
  virtual std::string _startValue() { return ""; }
  /// Applies an edit; nothing here.
  virtual void InputField_OnValueChanged(const std::string& value) {}

 private:
  void InputField_OnEndEdit(const std::string& value);

  Engine::Ref<Engine::InputField> _inputField;
  int _changeListener = 0;
  int _endListener = 0;
};

}  // namespace Skerrow
