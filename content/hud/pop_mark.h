#pragma once
// The motion of a short HUD mark: it pops in, drifts up and fades out, in real time so that
// the slow motion does not hold it on screen. Its removal is the AutoDestructObject's.
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace Content {

class PopMark : public Engine::Component {
 public:
  /// Real seconds the whole motion lasts: long enough that the grade of a throw is still up
  /// as its bomb lands.
  static constexpr float Duration = 1.4f;

  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Sequence _sequence;
};

}  // namespace Content
