#pragma once
// A popup that closes itself: the player cannot close it, and after a delay of real time it is
// closed by force. A delay that ends while the popup is still opening closes it as soon as the
// opening has finished, since the popup ignores a close during its transition.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace KestFramework {
class PopupBehaviour;
}

namespace Skerrow {

class AutoClosePopup : public Engine::Component {
 public:
  /// Real seconds from the popup's creation to its forced close.
  float Delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }

  /// Forbids the popup's close and starts the wait. Throws std::logic_error without a popup.
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Popup_OnShow();
  void Delay_OnElapsed();

  float _delay = 3.0f;
  Engine::Tween _tween;
  Engine::Ref<KestFramework::PopupBehaviour> _popup;
  bool _shown = false;
  bool _due = false;
};

}  // namespace Skerrow
