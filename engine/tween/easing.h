#pragma once
// Easing curves: they map the linear progress of a tween (0 at its start, 1 at its end) to
// the progress of its value. These are the classic Penner equations.
#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every value tween
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
};

class Easing {
 public:
  /// How far the Back curves overshoot.
  static constexpr float BackOvershoot = 1.70158f;
  /// The ease of a tween that sets none.
  static constexpr Ease Default = Ease::OutQuad;

  /// The eased progress at linear progress `t`; 0 maps to 0 and 1 to 1. The Back curves leave
  /// [0, 1] on the way, the others stay inside it for t in [0, 1].
  static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
