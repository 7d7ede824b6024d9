#include "framework/popups/popup_transition_move.h"

#include "framework/popups/popup_behaviour.h"

namespace KestFramework {

void PopupTransitionMove::SetDurationRatio(float ratio) { _durationRatio = Engine::Clamp01(ratio); }

Engine::Tween PopupTransitionMove::ConstructTransition(PopupBehaviour& popup) {
  if (!_target) _target = Engine::RectTransform::Of(popup.CacheSceneObject());
  Engine::RectTransform* target = _target.Get();
  target->SetAnchoredPosition(_startPos);
  return Engine::Tween::To([target] { return target->AnchoredPosition(); },
                           [target](Engine::Vector2 position) { target->SetAnchoredPosition(position); }, _endPos,
                           popup.OpenDuration() * _durationRatio)
      .SetEase(_ease)
      .SetTarget(static_cast<const Engine::Object*>(target));
}

}  // namespace KestFramework
