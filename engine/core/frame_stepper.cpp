#include "engine/core/frame_stepper.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace Engine {

bool FrameStepper::Advance(Runtime& runtime, double now, bool paused) {
  const double elapsed = std::max(0.0, now - _last);
  _last = now;
  if (paused) return false;
  runtime.Step(static_cast<float>(elapsed));
  return true;
}

}  // namespace Engine
