#include "game/flow/touch_panel.h"

namespace Skerrow {

void TouchPanel::OnPointerClick(const Engine::PointerEventData& data) { OnPointerClickEvent.Invoke(data); }
void TouchPanel::OnPointerDown(const Engine::PointerEventData& data) { OnPointerDownEvent.Invoke(data); }
void TouchPanel::OnPointerUp(const Engine::PointerEventData& data) { OnPointerUpEvent.Invoke(data); }

}  // namespace Skerrow
