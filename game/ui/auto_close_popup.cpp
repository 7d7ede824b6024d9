#include "game/ui/auto_close_popup.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

void AutoClosePopup::Awake() {
  auto* popup = GetComponent<KestFramework::PopupBehaviour>();
  if (!popup) throw std::logic_error("AutoClosePopup on '" + GetSceneObject().Name() + "' has no popup");
  popup->SetAllowClose(false);
  Engine::Ref<KestFramework::PopupBehaviour> target(popup);
  _tween = Engine::Tween::DelayedCall(
      _delay,
      [target] {
        if (KestFramework::PopupBehaviour* live = target.Get()) live->ForceClose();
      },
      true);
}

void AutoClosePopup::OnDestroy() { _tween.Kill(); }

}  // namespace Skerrow
