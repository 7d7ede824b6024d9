#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) _onClick.Invoke();
}

}  // namespace Engine
