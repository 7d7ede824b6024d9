#pragma once
// The base of the game's buttons: it wires the UI button on its own object to an overridable
// click handler and tells anyone listening about each click before the subclass acts.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/callback.h"

namespace Skerrow {

class ButtonBase : public KestFramework::CachedBehaviour {
 public:
  /// Raised at each click, before the subclass's own action.
  Callback<> OnButtonClick;

  /// The UI button on the same object.
  Engine::Button* GetButton() const { return _button.Get(); }

  /// Finds the button and hooks its clicks. Throws std::logic_error when there is none.
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 protected:
  /// The click: raises OnButtonClick; overrides begin with the same step.
  virtual void Button_OnClick();

 private:
  Engine::Ref<Engine::Button> _button;
  int _clickListener = 0;
};

}  // namespace Skerrow
