#include "framework/popups/popup_transition_fade.h"

#include "engine/math/math.h"
#include "engine/ui/canvas_group.h"
#include "framework/popups/popup_behaviour.h"

namespace KestFramework {

void PopupTransitionFade::SetFadeDurationRatio(float ratio) { _fadeDurationRatio = Engine::Clamp01(ratio); }

Engine::Tween PopupTransitionFade::ConstructTransition(PopupBehaviour& popup) {
  Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
  if (!group) group = CacheSceneObject().AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  return Engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
                           popup.OpenDuration() * _fadeDurationRatio)
      .SetTarget(static_cast<const Engine::Object*>(group));
}

}  // namespace KestFramework
