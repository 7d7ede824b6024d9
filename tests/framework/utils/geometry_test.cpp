#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/utils/color_extensions.h"
#include "framework/utils/vector_extensions.h"
#include "framework/utils/vector_helper.h"

using namespace KestFramework;
using Engine::Vector2;

namespace {

TEST(VectorHelperTest, SegmentsCrossOnlyWithinBothAndTheResultIsWrittenOnlyThen) {
  struct Case {
    const char* what;
    Vector2 p0, p1, p2, p3;
    bool crosses;
    Vector2 point;
  };
  const Case cases[] = {
      {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {}},
      {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},
      {"touching at an end", {0, 0}, {1, 0}, {1, -1}, {1, 1}, true, {1, 0}},
      {"lines cross beyond the first segment", {0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {}},
      {"lines cross beyond the second segment", {0, 0}, {4, 4}, {3, 0}, {2, 1}, false, {}},
  };
  for (const Case& c : cases) {
    Vector2 point(-7, -7);
    EXPECT_EQ(VectorHelper::IsTwoLinesIntersection(c.p0, c.p1, c.p2, c.p3, point), c.crosses) << c.what;
    Vector2 expected = c.crosses ? c.point : Vector2(-7, -7);
    EXPECT_NEAR(point.x, expected.x, 1e-6f) << c.what;
    EXPECT_NEAR(point.y, expected.y, 1e-6f) << c.what;
  }
}

TEST(VectorExtensionsTest, RotationsTurnCounterClockwise) {
  Vector2 turned = VectorExtensions::Rotate(Vector2(2, 0), 90);
  EXPECT_NEAR(turned.x, 0, 1e-5f);
  EXPECT_NEAR(turned.y, 2, 1e-5f);
  Engine::Vector3 left = VectorExtensions::DegreeToVector3(180);
  EXPECT_NEAR(left.x, -1, 1e-5f);
  EXPECT_NEAR(left.y, 0, 1e-5f);
  EXPECT_EQ(VectorExtensions::ToVector3(Engine::Vector2Int(3, -4)), Engine::Vector3(3, -4, 0));
}

TEST(ColorExtensionsTest, ChannelSettersAndRandomColoursStayInTheirRanges) {
  Engine::Color color(0.1f, 0.2f, 0.3f, 0.4f);
  ColorExtensions::SetAlpha(color, 0.9f);
  EXPECT_EQ(color, Engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
  ColorExtensions::SetGreen(color, 1, 0, 1, 0);
  EXPECT_EQ(color, Engine::Color(1, 0, 1, 0)) << "the four-channel form replaces them all";

  Engine::Random::InitState(3);
  for (int i = 0; i < 100; ++i) {
    ColorExtensions::MakeRandomColor(color, 0.4f, 0.5f);
    for (float channel : {color.r, color.g, color.b}) {
      EXPECT_GE(channel, 0.4f);
      EXPECT_LE(channel, 1.0f);
    }
    EXPECT_EQ(color.a, 0.5f);
  }
}

}  // namespace
