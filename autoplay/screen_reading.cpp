#include "autoplay/screen_reading.h"

#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

using Engine::Vector2;

Vector2 ScreenReading::PixelOf(Engine::RectTransform& rect) {
  Engine::Canvas* canvas = rect.RootCanvas();
  canvas->UpdateLayout();
  Engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const Engine::Vector3 local = canvas->GetNode().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
  const Vector2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
  return screen * 0.5f + Vector2(local) * canvas->ScaleFactor();
}

bool ScreenReading::TopmostAt(Vector2 pixel, const Engine::SceneObject& object) {
  std::vector<Engine::RaycastResult> hits = Engine::EventSystem::Current().RaycastAll(pixel);
  return !hits.empty() && hits.front().object == &object;
}

bool ScreenReading::PopupShown(const Engine::Component& owner) {
  auto* popup = owner.GetComponent<KestFramework::PopupBehaviour>();
  auto* group = owner.GetComponent<Engine::CanvasGroup>();
  return popup && group && popup->InputEnabled() && group->Interactable();
}

}  // namespace Skerrow
