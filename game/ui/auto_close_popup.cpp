#include "game/ui/auto_close_popup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

void AutoClosePopup::Awake() {
  _popup = GetComponent<KestFramework::PopupBehaviour>();
  if (!_popup) throw std::logic_error("AutoClosePopup on '" + GetSceneObject().Name() + "' has no popup");
  _popup->SetAllowClose(false);
  _popup->OnShow += Callback<>(this, &AutoClosePopup::Popup_OnShow);
  Restart();
}

void AutoClosePopup::Restart() {
  _tween.Kill();
  _due = false;
  _startedAt = Engine::Time::UnscaledTime();
  _tween = Engine::Tween::DelayedCall(_delay, [this] { Delay_OnElapsed(); }, true);
  Update();
}

float AutoClosePopup::Remaining() const {
  return std::max(0.0f, _delay - static_cast<float>(Engine::Time::UnscaledTime() - _startedAt));
}

void AutoClosePopup::Update() {
  if (Engine::Image* image = _imgCountdown.Get()) image->SetFillAmount(_delay > 0.0f ? Remaining() / _delay : 0.0f);
}

void AutoClosePopup::OnDestroy() {
  _tween.Kill();
  if (KestFramework::PopupBehaviour* popup = _popup.Get())
    popup->OnShow -= Callback<>(this, &AutoClosePopup::Popup_OnShow);
}

void AutoClosePopup::Popup_OnShow() {
  _shown = true;
  if (_due) Delay_OnElapsed();
}

void AutoClosePopup::Delay_OnElapsed() {
  _due = true;
  // A close during the opening would be dropped and never asked again: wait for OnShow.
  if (!_shown) return;
  if (KestFramework::PopupBehaviour* popup = _popup.Get()) popup->ForceClose();
}

}  // namespace Skerrow
