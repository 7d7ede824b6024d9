#pragma once
// A popup that closes itself: the player cannot close it, and after a delay of real time it is
// closed by force. A delay that ends while the popup is still opening closes nothing.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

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
  float _delay = 3.0f;
  Engine::Tween _tween;
};

}  // namespace Skerrow
