// Canvases drawn over the scene: quads where their corners say, text inside its rectangle.
#include "engine/render/frame_plan.h"
#include "render_test_support.h"

using namespace Engine;
using RenderTest::ColorNear;
using RenderTest::Quad;

namespace {

class UiDrawingTest : public RenderTest::OffscreenTest {
 protected:
  static UiText Text(const std::string& text, TextAlignH align) {
    UiText run;
    UiQuad box = Quad(4, 16, 60, 48, Color::White());
    std::copy(std::begin(box.corners), std::end(box.corners), std::begin(run.corners));
    run.text = text;
    run.fontSize = 24.0f;
    run.alignH = align;
    return run;
  }
  // Bright pixels: how many, their mean x, and how many fell outside the text's box.
  struct Ink {
    int total = 0, outside = 0;
    float meanX = 0.0f;
  };
  static Ink Measure(const Texture& frame) {
    Ink ink;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x)
        if (frame.GetPixel(x, y).r > 0.5f) {
          ++ink.total;
          ink.meanX += static_cast<float>(x);
          ink.outside += x < 3 || x > 61 || y < 15 || y > 49;
        }
    if (ink.total) ink.meanX /= static_cast<float>(ink.total);
    return ink;
  }
};

TEST_F(UiDrawingTest, ScreenQuadCoversItsPixelsOverTheScene) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color(0.2f, 0.4f, 0.6f));
  UiDrawList list;
  list.items.push_back(Quad(8, 8, 24, 40, Color(0, 1, 0, 1)));
  list.items.push_back(Quad(40, 40, 56, 56, Color(1, 1, 1, 0.5f)));
  auto frame = Draw(64, 64, 0, {list});
  // Origin at the bottom left, like the pointer.
  EXPECT_TRUE(ColorNear(frame->GetPixel(16, 10), Color(0, 1, 0)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(16, 38), Color(0, 1, 0)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(16, 44), Color(0.2f, 0.4f, 0.6f)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(30, 10), Color(0.2f, 0.4f, 0.6f)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(48, 48), Color(0.6f, 0.7f, 0.8f)));
}

TEST_F(UiDrawingTest, LaterCanvasesOfHigherSortOrderDrawOnTop) {
  UiDrawList top, bottom;
  top.sortOrder = 5;
  top.items.push_back(Quad(0, 0, 64, 64, Color(1, 0, 0, 1)));
  bottom.items.push_back(Quad(0, 0, 64, 64, Color(0, 0, 1, 1)));
  auto frame = Draw(64, 64, 0, {top, bottom});
  EXPECT_TRUE(ColorNear(frame->GetPixel(32, 32), Color(1, 0, 0)));
}

TEST_F(UiDrawingTest, TextInksInsideItsRectangleOnTheAlignedSide) {
  UiDrawList left, right;
  left.items.push_back(Text("HI", TextAlignH::Left));
  right.items.push_back(Text("HI", TextAlignH::Right));
  Ink leftInk = Measure(*Draw(64, 64, 0, {left}));
  Ink rightInk = Measure(*Draw(64, 64, 0, {right}));
  EXPECT_GT(leftInk.total, 40);
  EXPECT_EQ(leftInk.outside, 0);
  EXPECT_EQ(rightInk.outside, 0);
  EXPECT_NEAR(leftInk.total, rightInk.total, leftInk.total / 4) << "the same letters either way";
  EXPECT_LT(leftInk.meanX, 26.0f);
  EXPECT_GT(rightInk.meanX, 38.0f);
}

TEST_F(UiDrawingTest, ALineTooWideForItsBoxShrinksToFitWhenAsked) {
  // A number grown too wide for its box: drawn as it is it runs out, shrunk it fits.
  auto rightmost = [](const UiText& text) {
    UiDrawList list;
    list.items.push_back(text);
    std::vector<UiBatch> batches;
    UiBatcher::Append(list, batches);
    float right = 0.0f;
    for (const UiVertex& vertex : batches.at(0).vertices) right = std::max(right, vertex.position.x);
    return right;
  };
  UiText number = Text("88888888", TextAlignH::Left);  // a box from x 4 to 60
  EXPECT_GT(rightmost(number), 70.0f);
  number.shrinkToFit = true;
  // The glyphs' quads reach a little beyond the ink (the distance field's margin).
  EXPECT_LT(rightmost(number), 64.0f);
  number.text = "8";
  const float alone = rightmost(number);
  number.shrinkToFit = false;
  EXPECT_FLOAT_EQ(rightmost(number), alone) << "a line that fits keeps its size";
}

TEST_F(UiDrawingTest, AnOutlineRingsTheLettersInItsColourAndLeavesThemWhole) {
  UiText text = Text("I", TextAlignH::Center);
  text.color = Color(1, 0, 0, 1);
  UiDrawList plain, ringed;
  plain.items.push_back(text);
  text.outlineWidth = 3.0f;
  text.outlineColor = Color(0, 0, 1, 1);
  ringed.items.push_back(text);

  // Every outline is drawn before every letter, in one batch: a neighbour's ring never cuts
  // into a letter.
  std::vector<UiBatch> batches;
  UiBatcher::Append(ringed, batches);
  ASSERT_EQ(batches.size(), 1u);
  const std::vector<UiVertex>& vertices = batches[0].vertices;
  ASSERT_EQ(vertices.size(), 12u) << "two quads for the one glyph";
  EXPECT_GT(vertices.front().outline, 0.0f);
  EXPECT_EQ(vertices.front().color, Color(0, 0, 1, 1));
  EXPECT_EQ(vertices.back().outline, 0.0f);
  EXPECT_EQ(vertices.back().color, Color(1, 0, 0, 1));

  auto count = [](const Texture& frame, auto&& inColour) {
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x) n += inColour(frame.GetPixel(x, y));
    return n;
  };
  auto red = [](const Color& c) { return c.r > 0.6f && c.b < 0.3f; };
  auto blue = [](const Color& c) { return c.b > 0.6f && c.r < 0.3f; };
  auto bare = Draw(64, 64, 0, {plain});
  auto outlined = Draw(64, 64, 0, {ringed});
  const int letter = count(*bare, red);
  ASSERT_GT(letter, 20);
  EXPECT_NEAR(count(*outlined, red), letter, letter / 5) << "the letter is the same under its ring";
  EXPECT_GT(count(*outlined, blue), letter / 2) << "a ring three pixels wide round it";
  EXPECT_EQ(count(*bare, blue), 0);
}

}  // namespace
