#pragma once
// Slides a rectangle of the popup from one anchored position to another.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/ui/rect_transform.h"
#include "framework/popups/popup_transition.h"

namespace KestFramework {

class PopupTransitionMove : public PopupTransition {
 public:
  /// The rectangle moved; none means the popup's own.
  Engine::RectTransform* Target() const { return _target.Get(); }
  void SetTarget(Engine::RectTransform* target) { _target = target; }
  Engine::Vector2 StartPos() const { return _startPos; }
  void SetStartPos(Engine::Vector2 position) { _startPos = position; }
  Engine::Vector2 EndPos() const { return _endPos; }
  void SetEndPos(Engine::Vector2 position) { _endPos = position; }
  Engine::Ease GetEase() const { return _ease; }
  void SetEase(Engine::Ease ease) { _ease = ease; }
  /// Share of the opening the move takes, 0 to 1.
  float DurationRatio() const { return _durationRatio; }
  void SetDurationRatio(float ratio);

  Engine::Tween ConstructTransition(PopupBehaviour& popup) override;

 private:
  Engine::Ref<Engine::RectTransform> _target;
  Engine::Vector2 _startPos{0.0f, 0.0f};
  Engine::Vector2 _endPos{0.0f, 0.0f};
  Engine::Ease _ease = Engine::Ease::OutBack;
  float _durationRatio = 1.0f;
};

}  // namespace KestFramework
