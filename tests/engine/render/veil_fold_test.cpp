// A veil over the whole screen folded into what lies beneath it: taken out of the UI, with
// everything drawn before it mapped as the veil would have blended it, and the map left for
// the scene.
#include "engine/render/veil_fold.h"
#include "render_test_support.h"

using namespace Engine;
using RenderTest::Quad;

namespace {

const Color Dim(0, 0, 0, 0.6f);

TEST(VeilFoldTest, OnlyAnUntexturedQuadOverTheWholeTargetIsAVeil) {
  struct Case {
    const char* name;
    UiQuad quad;
    bool veil;
  };
  UiQuad turned = Quad(0, 0, 100, 200, Dim);
  turned.corners[1].x = -10.0f;  // a parallelogram covering the corners' box
  const Case cases[] = {
      {"the whole target", Quad(0, 0, 100, 200, Dim), true},
      {"beyond its edges", Quad(-20, -20, 130, 240, Dim), true},
      {"short of an edge", Quad(0, 0, 100, 199, Dim), false},
      {"coloured", Quad(0, 0, 100, 200, Color(0.1f, 0, 0, 0.6f)), true},
      {"textured", Quad(0, 0, 100, 200, Dim, std::make_shared<Texture>(1, 1)), false},
      {"invisible", Quad(0, 0, 100, 200, Color(0, 0, 0, 0)), false},
      {"not upright", turned, false},
  };
  for (const Case& c : cases) EXPECT_EQ(VeilFold::IsVeil(c.quad, 100, 200), c.veil) << c.name;
}

TEST(VeilFoldTest, EachVeilDarkensWhatCameBeforeItAndLeavesTheRestForTheScene) {
  UiDrawList hud, popup;
  hud.items.push_back(Quad(0, 0, 10, 10, Color(1, 0.5f, 0.2f, 0.9f)));
  UiText label;
  label.text = "7";
  label.color = Color(1, 1, 1, 1);
  label.outlineWidth = 2.0f;
  label.outlineColor = Color(0.5f, 0.5f, 0.5f, 1);
  hud.items.push_back(label);
  popup.items.push_back(Quad(0, 0, 100, 200, Color(0, 0, 0, 0.5f)));  // a first popup's veil
  popup.items.push_back(Quad(20, 20, 80, 80, Color(1, 1, 1, 1)));     // its card
  popup.items.push_back(Quad(-5, -5, 105, 205, Dim));                 // a second popup over it
  popup.items.push_back(Quad(30, 30, 70, 70, Color(0, 1, 0, 1)));     // its card, untouched
  std::vector<UiDrawList> lists{hud, popup};

  const Veil veil = VeilFold::Fold(lists, 100, 200);
  EXPECT_FLOAT_EQ(veil.scale, 0.5f * 0.4f);
  EXPECT_EQ(veil.added, Vector3(0.0f));
  ASSERT_EQ(lists[0].items.size(), 2u);
  ASSERT_EQ(lists[1].items.size(), 2u) << "the veils are gone";
  const Color hudColor = std::get<UiQuad>(lists[0].items[0]).color;
  EXPECT_FLOAT_EQ(hudColor.r, 0.2f);
  EXPECT_FLOAT_EQ(hudColor.g, 0.1f);
  EXPECT_FLOAT_EQ(hudColor.a, 0.9f) << "coverage stays: only the colour darkens";
  const UiText& text = std::get<UiText>(lists[0].items[1]);
  EXPECT_FLOAT_EQ(text.color.g, 0.2f);
  EXPECT_FLOAT_EQ(text.outlineColor.b, 0.1f);
  EXPECT_FLOAT_EQ(std::get<UiQuad>(lists[1].items[0]).color.r, 0.4f) << "under the second veil only";
  EXPECT_EQ(std::get<UiQuad>(lists[1].items[1]).color, Color(0, 1, 0, 1));

  std::vector<UiDrawList> plain{hud};
  EXPECT_EQ(VeilFold::Fold(plain, 100, 200), Veil{});
  EXPECT_EQ(std::get<UiQuad>(plain[0].items[0]).color, Color(1, 0.5f, 0.2f, 0.9f));
}

// A scene change's cover: a sheet of colour fading over everything, pictures included.
TEST(VeilFoldTest, AColouredVeilAddsItsColourAfterAPicturesTextureAndOneThatHidesAllDropsWhatIsUnder) {
  const Color sea(0.2f, 0.6f, 1.0f, 0.25f);
  UiDrawList hud, cover;
  hud.items.push_back(Quad(0, 0, 10, 10, Color(1, 0, 0, 1)));
  hud.items.push_back(Quad(0, 0, 10, 10, Color(1, 1, 1, 0.5f), std::make_shared<Texture>(1, 1)));
  cover.items.push_back(Quad(0, 0, 100, 200, sea));
  cover.items.push_back(Quad(0, 90, 100, 110, Color(1, 1, 1, 1)));  // the cover's own band
  std::vector<UiDrawList> lists{hud, cover};

  const Veil veil = VeilFold::Fold(lists, 100, 200);
  EXPECT_FLOAT_EQ(veil.scale, 0.75f);
  EXPECT_FLOAT_EQ(veil.added.z, 0.25f);
  const UiQuad& plain = std::get<UiQuad>(lists[0].items[0]);
  EXPECT_FLOAT_EQ(plain.color.r, 0.75f + 0.05f) << "red under the cover, its colour added";
  EXPECT_FLOAT_EQ(plain.color.g, 0.15f);
  const UiQuad& picture = std::get<UiQuad>(lists[0].items[1]);
  EXPECT_FLOAT_EQ(picture.color.r, 0.75f) << "a picture's colour only scales: its texel multiplies it";
  EXPECT_FLOAT_EQ(picture.color.a, 0.5f);
  EXPECT_FLOAT_EQ(picture.addedColor.y, 0.15f);
  EXPECT_EQ(std::get<UiQuad>(lists[1].items[0]).color, Color(1, 1, 1, 1));

  lists = {hud, cover};
  std::get<UiQuad>(lists[1].items[0]).color.a = 1.0f;
  EXPECT_TRUE(VeilFold::Fold(lists, 100, 200).Covers());
  EXPECT_TRUE(lists[0].items.empty()) << "nothing under a full cover is drawn";
  EXPECT_EQ(lists[1].items.size(), 1u);
}

}  // namespace
