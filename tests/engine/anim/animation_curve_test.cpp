#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"

namespace {

using namespace Engine;

struct CurveCase {
  const char* name;
  CurveInterpolation interpolation;
  float time;
  float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, EvaluatesBetweenAndBeyondItsKeys) {
  const CurveCase& c = GetParam();
  AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}}, c.interpolation);  // keys sorted on the way in
  EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluation,
    ::testing::Values(CurveCase{"LinearHalfway", CurveInterpolation::Linear, 0.5f, 5.0f},
                      CurveCase{"StepHoldsTheKey", CurveInterpolation::Step, 0.99f, 0.0f},
                      CurveCase{"StepReachesTheNextKey", CurveInterpolation::Step, 1.0f, 10.0f},
                      CurveCase{"SmoothPassesThroughKeys", CurveInterpolation::Smooth, 1.0f, 10.0f},
                      // Flat at the first key and at the peak (its neighbours are level): a
                      // smoothstep, which is 0.5 of the way at the middle.
                      CurveCase{"SmoothEasesBetweenFlatKeys", CurveInterpolation::Smooth, 0.5f, 5.0f},
                      CurveCase{"SmoothEasesOutOfTheFirstKey", CurveInterpolation::Smooth, 0.1f, 0.28f},
                      CurveCase{"BeforeTheFirstKey", CurveInterpolation::Smooth, -3.0f, 0.0f},
                      CurveCase{"AfterTheLastKey", CurveInterpolation::Linear, 9.0f, 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnimationCurve, AnEmptyCurveIsZeroAndAddKeyReplacesAKeyAtTheSameTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
  curve.AddKey(0.0f, 1.0f);
  curve.AddKey(0.0f, 2.0f);
  EXPECT_EQ(curve.Keys().size(), 1u);
  EXPECT_EQ(curve.Evaluate(5.0f), 2.0f);
}

struct WrapCase {
  const char* name;
  WrapMode mode;
  float time;
  float expected;
};

class ClipWrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ClipWrapping, WrapsPlayTimeIntoTheClip) {
  const WrapCase& c = GetParam();
  AnimationClip clip("Clip", 2.0f, c.mode);
  EXPECT_NEAR(clip.WrapTime(c.time), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipWrapping,
                         ::testing::Values(WrapCase{"OnceClampsAtTheEnd", WrapMode::Once, 2.5f, 2.0f},
                                           WrapCase{"OnceClampsAtTheStart", WrapMode::Once, -1.0f, 0.0f},
                                           WrapCase{"LoopStartsOver", WrapMode::Loop, 5.0f, 1.0f},
                                           WrapCase{"LoopBackwards", WrapMode::Loop, -0.5f, 1.5f},
                                           WrapCase{"PingPongComesBack", WrapMode::PingPong, 2.5f, 1.5f},
                                           WrapCase{"ClampForeverHolds", WrapMode::ClampForever, 7.0f, 2.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
