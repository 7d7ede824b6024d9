#pragma once
// The motion of a short HUD mark: it pops in, drifts up and fades out, in real time so that
// the slow motion does not hold it on screen. Its removal is the AutoDestructObject's.
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace Content {

class PopMark : public Engine::Component {
 public:
  /// Real seconds the whole motion lasts: gone before the bomb lands, so the damage number
  /// that rises there reads alone.
  static constexpr float Duration = 0.95f;

  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Sequence _sequence;
};

}  // namespace Content
