#pragma once
// An on/off row of the cheat panel: the button among its children is pure green and reads
// "On" while the switch is on, pure red and "Off" while it is off, and a click flips it. Here
// the switch is a plain stored bool; subclasses bind it to a saved value.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class CheatFieldToggle : public KestFramework::CachedBehaviour {
 public:
  static constexpr const char* TextOn = "On";
  static constexpr const char* TextOff = "Off";

  Engine::Button* GetButton() const { return _button.Get(); }
  bool Value() const { return _value(); }

  /// Colours the button and writes its label for the current value.
  void UpdateUI();
  /// Flips the switch.
  void Button_OnClicked();

  /// Finds the button and shows the value. Throws std::logic_error without a button.
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 protected:
  virtual bool _value() const { return _stored; }
  virtual void _setValue(bool value) { _stored = value; }

 private:
  bool _stored = false;
  Engine::Ref<Engine::Button> _button;
  int _clickListener = 0;
};

}  // namespace Skerrow
