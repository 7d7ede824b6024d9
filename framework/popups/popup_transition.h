#pragma once
// One part of a popup's opening animation, on the popup's root beside its PopupBehaviour.
// The popup joins every part's tween into one sequence that plays forward to open and
// backward to close.
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"

namespace KestFramework {

class PopupBehaviour;

class PopupTransition : public CachedBehaviour {
 public:
  /// Puts the target in its opening state and returns the tween to the open state, lasting a
  /// share of popup.OpenDuration(); an empty Tween adds nothing.
  virtual Engine::Tween ConstructTransition(PopupBehaviour& popup) = 0;

  bool WantsUpdate() const override { return false; }
};

}  // namespace KestFramework
