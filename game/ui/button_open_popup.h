#pragma once
// Opens a popup from its template on each click.
#include "engine/core/runtime.h"
#include "game/ui/button_base.h"

namespace Skerrow {

class ButtonOpenPopup : public ButtonBase {
 public:
  /// The popup template opened on a click.
  const Engine::Template& Popup() const { return _popup; }
  void SetPopup(Engine::Template popup) { _popup = std::move(popup); }

 protected:
  void Button_OnClick() override;

 private:
  Engine::Template _popup;
};

}  // namespace Skerrow
