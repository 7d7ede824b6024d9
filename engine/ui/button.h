#pragma once
// A control that answers a tap: a release over the same button it went down on.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised at each click while the button is interactable.
  UiEvent<>& OnClick() { return _onClick; }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  UiEvent<> _onClick;
};

}  // namespace Engine
