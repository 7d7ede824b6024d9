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
  if (Engine::Image* image = _image.Get()) image->SetSprite(isOn ? _sprOn : _sprOff);
}

void ButtonToggle::Setting_OnDataChanged(bool isOn) { UpdateToggle(isOn); }

}  // namespace Skerrow
