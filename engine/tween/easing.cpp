#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Easing::Evaluate(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float s = BackOvershoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * pi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * pi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad: {
      float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * u * u;
      u -= 1.0f;
      return -0.5f * (u * (u - 2.0f) - 1.0f);
    }
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

}  // namespace Engine
