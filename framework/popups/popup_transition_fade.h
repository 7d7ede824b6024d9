#pragma once
// Fades the popup's canvas group in from transparent.
#include "framework/popups/popup_transition.h"

namespace KestFramework {

class PopupTransitionFade : public PopupTransition {
 public:
  /// Share of the opening the fade takes, 0 to 1.
  float FadeDurationRatio() const { return _fadeDurationRatio; }
  void SetFadeDurationRatio(float ratio);

  Engine::Tween ConstructTransition(PopupBehaviour& popup) override;

 private:
  float _fadeDurationRatio = 1.0f;
};

}  // namespace KestFramework
