#pragma once
// An on/off switch bound to one saved setting: its face shows the saved value from the moment
// it is created and follows every change, wherever it comes from; a click flips the value.
// The audio and haptics wiring hears the change; the file is written at the next pause or quit.
#include <utility>

#include "engine/core/texture.h"
#include "engine/ui/image.h"
#include "framework/core/kest_data.h"
#include "game/ui/button_base.h"

namespace Skerrow {

class ButtonToggle : public ButtonBase {
 public:
  /// The switch's face; a switch without one still toggles.
  Engine::Image* GetImage() const { return _image.Get(); }
  void SetImage(Engine::Image* image) { _image = image; }
  const Engine::SpritePtr& SprOn() const { return _sprOn; }
  void SetSprOn(Engine::SpritePtr sprite) { _sprOn = std::move(sprite); }
  const Engine::SpritePtr& SprOff() const { return _sprOff; }
  void SetSprOff(Engine::SpritePtr sprite) { _sprOff = std::move(sprite); }

  /// The saved value this switch edits.
  bool IsOn() { return _setting().Data(); }
  /// Shows the face for `isOn`.
  void UpdateToggle(bool isOn);

  /// The button wiring, then the face for the saved value.
  void Awake() override;
  void OnDestroy() override;

 protected:
  void Button_OnClick() override;
  /// The saved switch; the subclasses name it.
  virtual KestFramework::KestData<bool>& _setting() = 0;

 private:
  void Setting_OnDataChanged(bool isOn);

  Engine::Ref<Engine::Image> _image;
  Engine::SpritePtr _sprOn;
  Engine::SpritePtr _sprOff;
};

}  // namespace Skerrow
