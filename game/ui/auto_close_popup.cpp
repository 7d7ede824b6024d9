#include "game/ui/auto_close_popup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

void AutoClosePopup::Awake() {
  auto* popup = GetComponent<KestFramework::PopupBehaviour>();
  if (!popup) throw std::logic_error("AutoClosePopup on '" + GetSceneObject().Name() + "' has no popup");
  popup->SetAllowClose(false);
  Restart();
}

void AutoClosePopup::Restart() {
  _tween.Kill();
  _startedAt = Engine::Time::UnscaledTime();
  Engine::Ref<KestFramework::PopupBehaviour> target(GetComponent<KestFramework::PopupBehaviour>());
  _tween = Engine::Tween::DelayedCall(
      _delay,
      [target] {
        if (KestFramework::PopupBehaviour* live = target.Get()) live->ForceClose();
      },
      true);
  Update();
}

float AutoClosePopup::Remaining() const {
  return std::max(0.0f, _delay - static_cast<float>(Engine::Time::UnscaledTime() - _startedAt));
}

void AutoClosePopup::Update() {
  if (Engine::Image* image = _imgCountdown.Get()) image->SetFillAmount(_delay > 0.0f ? Remaining() / _delay : 0.0f);
}

void AutoClosePopup::OnDestroy() { _tween.Kill(); }

}  // namespace Skerrow
