#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (_anyClick) _anyClick();
  _onClick.Invoke();
}

}  // namespace Engine
