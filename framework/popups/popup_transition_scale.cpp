#include "framework/popups/popup_transition_scale.h"

#include "engine/math/math.h"
#include "framework/popups/popup_behaviour.h"

namespace KestFramework {

void PopupTransitionScale::SetScaleDurationRatio(float ratio) { _scaleDurationRatio = Engine::Clamp01(ratio); }

Engine::Tween PopupTransitionScale::ConstructTransition(PopupBehaviour& popup) {
  if (!_target) _target = &popup.CacheNode();
  Engine::Node* target = _target.Get();
  Engine::Vector3 scale = target->LocalScale();
  target->SetLocalScale(Engine::Vector3(_startScale, _startScale, scale.z));
  return Engine::Tween::To([target] { return target->LocalScale(); },
                           [target](Engine::Vector3 value) { target->SetLocalScale(value); },
                           Engine::Vector3(_endScale), popup.OpenDuration() * _scaleDurationRatio)
      .SetEase(_ease)
      .SetTarget(static_cast<const Engine::Node*>(target));
}

}  // namespace KestFramework
