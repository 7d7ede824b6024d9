// The scene's scale follows the frame times: down when frames run close to the budget, up only
// after a long run with room, never below the floor, and steady in between.
#include <gtest/gtest.h>

#include "engine/render/dynamic_resolution.h"

using Engine::DynamicResolution;

namespace {

constexpr double Budget = 1000.0 / 60.0;

// Feeds `count` frames that cost `ms` at full scale and shrink with the scene's pixels
// (plus a fixed part), as a software rasteriser's do; returns the scale after them.
float Feed(DynamicResolution& resolution, int count, double fullMs, double fixedMs = 3.0) {
  for (int i = 0; i < count; ++i) {
    const double scale = resolution.Scale();
    resolution.OnFrame(fixedMs + (fullMs - fixedMs) * scale * scale);
  }
  return resolution.Scale();
}

TEST(DynamicResolutionTest, SettlesWhereTheFramesFitTheBudget) {
  struct Case {
    double fullMs;
    float lowest, highest;
  };
  const Case cases[] = {
      {8.0, 1.0f, 1.0f},    // room to spare: every pixel
      {18.0, 0.8f, 0.9f},   // a little over: a step or two down
      {25.0, 0.6f, 0.8f},   // well over
      {200.0, 0.6f, 0.6f},  // hopeless: the floor, not below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullMs);
    DynamicResolution resolution;
    const float settled = Feed(resolution, 1200, c.fullMs);
    EXPECT_GE(settled, c.lowest - 1e-4f);
    EXPECT_LE(settled, c.highest + 1e-4f);
    // Once settled, it stays put: no pumping between two sizes.
    for (int i = 0; i < 600; ++i) {
      Feed(resolution, 1, c.fullMs);
      ASSERT_FLOAT_EQ(resolution.Scale(), settled) << "frame " << i;
    }
    const double slowest = 3.0 + (c.fullMs - 3.0) * settled * settled;
    if (c.fullMs < 100.0) {
      EXPECT_LT(slowest, Budget);
    }
  }
}

TEST(DynamicResolutionTest, OneSlowFrameIsAHiccupTwoAreATrend) {
  DynamicResolution resolution;
  Feed(resolution, 30, 8.0);
  resolution.OnFrame(40.0);
  Feed(resolution, 30, 8.0);
  EXPECT_FLOAT_EQ(resolution.Scale(), 1.0f);
  resolution.OnFrame(40.0);
  resolution.OnFrame(40.0);
  EXPECT_LT(resolution.Scale(), 1.0f);
}

TEST(DynamicResolutionTest, StepsBackUpOnlyAfterALongStretchWithRoom) {
  DynamicResolution resolution;
  Feed(resolution, 200, 60.0);
  ASSERT_FLOAT_EQ(resolution.Scale(), 0.6f);
  // The host calms down: frames now fit easily at any scale.
  int framesToStepUp = 0;
  while (resolution.Scale() < 0.65f && framesToStepUp < 1000) {
    resolution.OnFrame(5.0);
    ++framesToStepUp;
  }
  EXPECT_GE(framesToStepUp, 60) << "at least a second of frames with room";
  EXPECT_LE(framesToStepUp, static_cast<int>(DynamicResolution::UpWindow) + DynamicResolution::SettleFrames);
  EXPECT_FLOAT_EQ(resolution.Scale(), 0.7f) << "one step at a time";
  Feed(resolution, 2000, 5.0);
  EXPECT_FLOAT_EQ(resolution.Scale(), 1.0f);
}

TEST(DynamicResolutionTest, AStepDownThatBuysNothingIsTakenBackAndNotRetriedForAWhile) {
  // Frames whose time goes elsewhere: the scene's pixels are not what makes them slow.
  DynamicResolution resolution;
  int framesBelowFull = 0;
  for (int i = 0; i < 600; ++i) {
    resolution.OnFrame(25.0);
    framesBelowFull += resolution.Scale() < 1.0f;
  }
  EXPECT_FLOAT_EQ(resolution.Scale(), 1.0f);
  EXPECT_GT(framesBelowFull, 0) << "it tried";
  EXPECT_LE(framesBelowFull, DynamicResolution::SettleFrames + static_cast<int>(DynamicResolution::DownWindow))
      << "one try, judged and taken back";
  // Then the scene does become the cost: after the hold, stepping down works and stays.
  Feed(resolution, DynamicResolution::MaxHoldFrames + 200, 30.0, 1.0);
  EXPECT_LE(resolution.Scale(), 0.7f);
}

TEST(DynamicResolutionTest, AHeavierMomentStepsDownThoughAnEarlierStepWasTakenBack) {
  // A popup whose frames no scale makes faster, then an explosion whose pixels are the cost.
  DynamicResolution resolution(DynamicResolution::ForSoftware());
  Feed(resolution, 120, 17.0, 17.0);
  ASSERT_FLOAT_EQ(resolution.Scale(), 1.0f) << "the popup's step taken back, and held off";
  EXPECT_FLOAT_EQ(Feed(resolution, 60, 17.5, 17.0), 1.0f) << "as heavy as before: still held";
  EXPECT_FLOAT_EQ(Feed(resolution, 60, 26.0, 6.0), 0.6f) << "far heavier: stepped down at once, and kept";
}

TEST(DynamicResolutionTest, AStepThatSpeedsUpTheSlowFramesIsKeptThoughTheUsualOnesStayPut) {
  // A software rasteriser where stretching the smaller scene costs what its pixels save: the
  // usual frame is the same at any scale, but one frame in four is heavy (a popup over the
  // play field) and does get faster. Judged by its median the step would look worthless.
  DynamicResolution resolution;
  for (int i = 0; i < 600; ++i) {
    const double scale = resolution.Scale();
    resolution.OnFrame(i % 4 == 0 ? 8.0 + 14.0 * scale * scale : 12.0);
  }
  EXPECT_LT(resolution.Scale(), 1.0f);
}

TEST(DynamicResolutionTest, BackUpWhereTheKeptStepSavedLessThanItsPixels) {
  // Mostly a fixed cost, as where the stretch of a smaller scene costs its own share: frames
  // of 12 + 6 s² ms. A heavy stretch steps down and is kept; when the frames lighten, the
  // step's real saving (not its pixels') says there is room to go back up.
  DynamicResolution resolution(DynamicResolution::ForSoftware());
  auto feed = [&](int count, double fixedMs) {
    for (int i = 0; i < count; ++i) {
      const double scale = resolution.Scale();
      resolution.OnFrame(fixedMs + 6.0 * scale * scale);
    }
  };
  feed(40, 12.0);
  ASSERT_FLOAT_EQ(resolution.Scale(), 0.6f);
  feed(60, 12.0);
  EXPECT_FLOAT_EQ(resolution.Scale(), 0.6f) << "the step bought a fifth of the frame: kept";
  feed(200, 4.0);
  EXPECT_FLOAT_EQ(resolution.Scale(), 1.0f) << "10 ms at full scale fits";
}

TEST(DynamicResolutionTest, ScalesAreWholeStepsWithinTheSettings) {
  DynamicResolution::Settings settings;
  settings.minScale = 0.5f;
  settings.step = 0.25f;
  DynamicResolution resolution(settings);
  for (double ms : {30.0, 17.0, 500.0, 2.0, 2.0, 2.0, 2.0}) {
    for (int i = 0; i < 300; ++i) resolution.OnFrame(ms);
    const float scale = resolution.Scale();
    EXPECT_TRUE(scale == 0.5f || scale == 0.75f || scale == 1.0f) << scale << " after frames of " << ms << " ms";
  }
  // A software rasteriser's: full scale or the floor, nothing between.
  DynamicResolution software(DynamicResolution::ForSoftware());
  EXPECT_FLOAT_EQ(Feed(software, 100, 18.0), software.GetSettings().minScale);
  EXPECT_FLOAT_EQ(Feed(software, 3000, 3.0), 1.0f);
}

}  // namespace
