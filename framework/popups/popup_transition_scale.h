#pragma once
// Grows a node of the popup (by default the popup itself) from a start scale to an end scale.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "framework/popups/popup_transition.h"

namespace KestFramework {

class PopupTransitionScale : public PopupTransition {
 public:
  /// The node scaled; none means the popup's own.
  Engine::Node* Target() const { return _target.Get(); }
  void SetTarget(Engine::Node* target) { _target = target; }
  float StartScale() const { return _startScale; }
  void SetStartScale(float scale) { _startScale = scale; }
  float EndScale() const { return _endScale; }
  void SetEndScale(float scale) { _endScale = scale; }
  Engine::Ease GetEase() const { return _ease; }
  void SetEase(Engine::Ease ease) { _ease = ease; }
  /// Share of the opening the scaling takes, 0 to 1.
  float ScaleDurationRatio() const { return _scaleDurationRatio; }
  void SetScaleDurationRatio(float ratio);

  Engine::Tween ConstructTransition(PopupBehaviour& popup) override;

 private:
  Engine::Ref<Engine::Node> _target;
  float _startScale = 0.0f;
  float _endScale = 1.0f;
  Engine::Ease _ease = Engine::Ease::OutBack;
  float _scaleDurationRatio = 1.0f;
};

}  // namespace KestFramework
