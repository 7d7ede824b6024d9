// The window runner's clock: away from the window nothing runs, and coming back does not
// hand the game the time it was away in one step.
#include "engine/core/frame_stepper.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace {

TEST(FrameStepperTest, WhilePausedTheGameClockStandsAndTheTimeAwayIsSkipped) {
  Engine::Runtime runtime;
  Engine::FrameStepper stepper(100.0);
  double now = 100.0;
  auto passes = [&](double seconds, bool paused) {
    for (double end = now + seconds; now < end - 1e-9;) {
      now += 1.0 / 60.0;
      stepper.Advance(runtime, now, paused);
    }
  };
  passes(1.0, false);
  const Engine::Clock before = runtime.GetClock();
  EXPECT_NEAR(before.gameTime, 1.0, 1e-4);

  passes(5.0, true);  // focus lost, or minimised
  EXPECT_EQ(runtime.GetClock().frameCount, before.frameCount);
  EXPECT_EQ(runtime.GetClock().gameTime, before.gameTime);
  EXPECT_EQ(runtime.GetClock().unscaledTime, before.unscaledTime) << "real-time timers wait too";

  passes(1.0 / 60.0, false);
  EXPECT_NEAR(runtime.GetClock().unscaledDeltaTime, 1.0f / 60.0f, 1e-4f) << "the first frame back is an ordinary one";
  EXPECT_NEAR(runtime.GetClock().gameTime, 1.0 + 1.0 / 60.0, 1e-4);
}

}  // namespace
