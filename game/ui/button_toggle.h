#pragma once
// An on/off switch bound to one saved setting: its face shows the saved value from the moment
// it is created and follows every change, wherever it comes from; a click flips the value.
// The audio and haptics wiring hears the change; the file is written at the next pause or quit.
// Each face is painted when it is first shown: most switches never show their other face.
#include <utility>

#include "engine/core/sprite_source.h"
#include "engine/ui/image.h"
#include "framework/core/kest_data.h"
#include "game/ui/button_base.h"

namespace Skerrow {

class ButtonToggle : public ButtonBase {
 public:
  /// The switch's face; a switch without one still toggles.
  Engine::Image* GetImage() const { return _image.Get(); }
  void SetImage(Engine::Image* image) { _image = image; }
  /// The faces, empty until given or painted.
  const Engine::SpritePtr& SprOn() const { return _sprOn; }
  void SetSprOn(Engine::SpritePtr sprite) { _sprOn = std::move(sprite); }
  const Engine::SpritePtr& SprOff() const { return _sprOff; }
  void SetSprOff(Engine::SpritePtr sprite) { _sprOff = std::move(sprite); }
  /// Where a face that was not given comes from, asked the first time the face is shown.
  void SetSprSources(Engine::SpriteSource on, Engine::SpriteSource off) {
    _sprOnSource = std::move(on);
    _sprOffSource = std::move(off);
  }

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
  /// The face for `isOn`, painted now if it never was.
  const Engine::SpritePtr& Face(bool isOn);

  Engine::Ref<Engine::Image> _image;
  Engine::SpritePtr _sprOn;
  Engine::SpritePtr _sprOff;
  Engine::SpriteSource _sprOnSource;
  Engine::SpriteSource _sprOffSource;
};

}  // namespace Skerrow
