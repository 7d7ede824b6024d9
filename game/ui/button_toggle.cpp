#include "game/ui/button_toggle.h"

namespace Skerrow {

void ButtonToggle::Awake() {
  ButtonBase::Awake();
  UpdateToggle(_setting().Data());
  // The cheat panel or a load may change the value too; the face must not lie about it.
  _setting().OnDataChanged += Callback<bool>(this, &ButtonToggle::Setting_OnDataChanged);
}

void ButtonToggle::OnDestroy() {
  _setting().OnDataChanged -= Callback<bool>(this, &ButtonToggle::Setting_OnDataChanged);
  ButtonBase::OnDestroy();
}

void ButtonToggle::Button_OnClick() {
  ButtonBase::Button_OnClick();
  KestFramework::KestData<bool>& setting = _setting();
  setting.SetData(!setting.Data());
  UpdateToggle(setting.Data());
}

void ButtonToggle::UpdateToggle(bool isOn) {
  if (Engine::Image* image = _image.Get()) image->SetSprite(Face(isOn));
}

const Engine::SpritePtr& ButtonToggle::Face(bool isOn) {
  Engine::SpritePtr& face = isOn ? _sprOn : _sprOff;
  const Engine::SpriteSource& source = isOn ? _sprOnSource : _sprOffSource;
  if (!face && source) face = source();
  return face;
}

void ButtonToggle::Setting_OnDataChanged(bool isOn) { UpdateToggle(isOn); }

}  // namespace Skerrow
