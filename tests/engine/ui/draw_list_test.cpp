#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

std::vector<UiQuad> Quads(const UiDrawList& list) {
  std::vector<UiQuad> quads;
  for (const UiDrawItem& item : list.items)
    if (const auto* quad = std::get_if<UiQuad>(&item)) quads.push_back(*quad);
  return quads;
}

/// The quad's extent in target pixels: (left, bottom, right, top).
Vector4 Extent(const UiQuad& quad) {
  return Vector4(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
}
Vector4 UvExtent(const UiQuad& quad) { return Vector4(quad.uvs[0].x, quad.uvs[0].y, quad.uvs[2].x, quad.uvs[2].y); }

void ExpectNear(const Vector4& actual, const Vector4& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "component " << i;
}

struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  float amount;
  Vector4 extent;  // a 100 x 400 bar at (100, 200) .. (200, 600)
  Vector4 uvs;
};

class FilledImage : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, DrawsTheFilledShareOfItsRectangleAndSprite) {
  const FillCase& c = GetParam();
  Image* bar = MakeImage(canvasObject->GetNode(), "Bar", Vector2(150, 400), Vector2(100, 400));
  bar->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(4, 16)));
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(c.method);
  bar->SetFillOrigin(c.origin);
  bar->SetFillAmount(c.amount);
  std::vector<UiQuad> quads = Quads(canvas->BuildDrawList(1080, 1920));
  if (c.amount <= 0.0f) {
    EXPECT_TRUE(quads.empty());
    return;
  }
  ASSERT_EQ(quads.size(), 1u);
  ExpectNear(Extent(quads[0]), c.extent);
  ExpectNear(UvExtent(quads[0]), c.uvs);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    ::testing::Values(
        FillCase{"VerticalQuarterFromBottom",
                 FillMethod::Vertical,
                 FillOrigin::Start,
                 0.25f,
                 {100, 200, 200, 300},
                 {0, 0, 1, 0.25f}},
        FillCase{"VerticalQuarterFromTop",
                 FillMethod::Vertical,
                 FillOrigin::End,
                 0.25f,
                 {100, 500, 200, 600},
                 {0, 0.75f, 1, 1}},
        FillCase{"HorizontalHalfFromLeft",
                 FillMethod::Horizontal,
                 FillOrigin::Start,
                 0.5f,
                 {100, 200, 150, 600},
                 {0, 0, 0.5f, 1}},
        FillCase{"HorizontalHalfFromRight",
                 FillMethod::Horizontal,
                 FillOrigin::End,
                 0.5f,
                 {150, 200, 200, 600},
                 {0.5f, 0, 1, 1}},
        FillCase{"Full", FillMethod::Vertical, FillOrigin::Start, 1.0f, {100, 200, 200, 600}, {0, 0, 1, 1}},
        FillCase{"Empty", FillMethod::Vertical, FillOrigin::Start, 0.0f, {}, {}},
        FillCase{
            "AboveOneClampsToFull", FillMethod::Vertical, FillOrigin::Start, 3.0f, {100, 200, 200, 600}, {0, 0, 1, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UiFixture, ASlicedImageKeepsItsBordersAtTheirSize) {
  auto texture = std::make_shared<Texture>(64, 64);
  auto sprite = Sprite::FromTexture(texture);
  sprite->border = Vector4(16, 16, 16, 16);
  Image* card = MakeImage(canvasObject->GetNode(), "Card", Vector2(540, 960), Vector2(400, 200));
  card->SetSprite(sprite);
  card->SetType(ImageType::Sliced);
  std::vector<UiQuad> quads = Quads(canvas->BuildDrawList(1080, 1920));
  ASSERT_EQ(quads.size(), 9u);
  ExpectNear(Extent(quads[0]), Vector4(340, 860, 356, 876));  // bottom-left corner piece
  ExpectNear(UvExtent(quads[0]), Vector4(0, 0, 0.25f, 0.25f));
  ExpectNear(Extent(quads[4]), Vector4(356, 876, 724, 1044));  // the middle stretches
  ExpectNear(UvExtent(quads[4]), Vector4(0.25f, 0.25f, 0.75f, 0.75f));

  card->SetFillCenter(false);
  EXPECT_EQ(Quads(canvas->BuildDrawList(1080, 1920)).size(), 8u);
  card->GetRectTransform().SetSizeDelta(Vector2(16, 16));  // smaller than its borders
  quads = Quads(canvas->BuildDrawList(1080, 1920));
  ASSERT_EQ(quads.size(), 4u);
  ExpectNear(Extent(quads[0]), Vector4(532, 952, 540, 960));
}

TEST_F(UiFixture, ASlicedImageDrawsAOneColourMiddleWithoutItsTexture) {
  // A 20 x 20 panel: a 4-pixel frame, a white middle; the middle's neighbours count too,
  // since filtering reads them along its edge.
  auto texture = std::make_shared<Texture>(20, 20);
  texture->Fill(Color(1, 1, 1, 1));
  for (int i = 0; i < 20; ++i) texture->SetPixel(i, 0, Color(0, 0, 0, 0));
  auto sprite = Sprite::FromTexture(texture);
  sprite->border = Vector4(4, 4, 4, 4);
  sprite->FindFlatCenter();
  ASSERT_TRUE(sprite->flatCenter.has_value());
  Image* card = MakeImage(canvasObject->GetNode(), "Card", Vector2(540, 960), Vector2(400, 200));
  card->SetSprite(sprite);
  card->SetType(ImageType::Sliced);
  card->SetColor(Color(0.5f, 1.0f, 1.0f, 0.8f));
  std::vector<UiQuad> quads = Quads(canvas->BuildDrawList(1080, 1920));
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[4].texture, nullptr) << "the middle";
  EXPECT_EQ(quads[4].color, Color(0.5f, 1.0f, 1.0f, 0.8f));
  ExpectNear(Extent(quads[4]), Vector4(344, 864, 736, 1056));
  for (int i : {0, 1, 3, 5, 8}) EXPECT_EQ(quads[i].texture, texture) << "piece " << i;

  // Shorter than its borders: no middle, and the pieces there are keep their texture.
  card->GetRectTransform().SetSizeDelta(Vector2(400, 6));
  for (const UiQuad& quad : Quads(canvas->BuildDrawList(1080, 1920))) EXPECT_EQ(quad.texture, texture);

  // A texel next to the middle that differs (here its lower neighbour row) keeps it sampled.
  texture->SetPixel(10, 3, Color(1, 0, 0, 1));
  sprite->FindFlatCenter();
  EXPECT_FALSE(sprite->flatCenter.has_value());
}

TEST_F(UiFixture, ItemsComeBackToFrontInHierarchyOrderWithGroupAlpha) {
  Image* back = MakeFullImage(canvasObject->GetNode(), "Back");
  back->SetColor(Color::Black());
  Image* card = MakeImage(canvasObject->GetNode(), "Card", Vector2(540, 960), Vector2(400, 400));
  card->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* icon = MakeImage(card->GetNode(), "Icon", Vector2(200, 200), Vector2(50, 50));
  icon->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  icon->SetColor(Color(1, 0, 0, 0.8f));
  Text* title = SceneObject::Create("Title", &card->GetNode())->AddComponent<Text>();
  title->SetText("LEVEL 1");
  Image* hidden = MakeImage(canvasObject->GetNode(), "Hidden", Vector2(10, 10), Vector2(10, 10));
  hidden->GetSceneObject().SetActive(false);

  UiDrawList list = canvas->BuildDrawList(1080, 1920);
  EXPECT_FALSE(list.worldSpace);
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_EQ(std::get<UiQuad>(list.items[0]).color, Color::Black());
  EXPECT_EQ(std::get<UiQuad>(list.items[1]).color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(std::get<UiQuad>(list.items[2]).color, Color(1, 0, 0, 0.2f)) << "0.8 x 0.5 x 0.5";
  EXPECT_EQ(std::get<UiText>(list.items[3]).text, "LEVEL 1");

  card->GetSceneObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  EXPECT_EQ(canvas->BuildDrawList(1080, 1920).items.size(), 1u) << "an invisible branch draws nothing";
}

TEST_F(UiFixture, TextsScaleWithTheCanvasAndCanvasesComeInDrawingOrder) {
  Screen::SetSize(540, 960);  // half the reference
  Text* caption = SceneObject::Create("Caption", &canvasObject->GetNode())->AddComponent<Text>();
  caption->SetText("BONUS LEVEL");
  caption->SetFontSize(72);
  caption->GetRectTransform().SetSizeDelta(Vector2(800, 100));
  caption->SetAlignment(TextAlignH::Left, TextAlignV::Top);
  canvas->SetSortOrder(2);

  SceneObject* overlay = SceneObject::Create("Overlay");
  overlay->AddComponent<Canvas>()->SetSortOrder(-1);
  SceneObject* bars = SceneObject::Create("Bars");
  bars->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);

  std::vector<UiDrawList> lists = CollectUiDrawLists(runtime, 540, 960);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_TRUE(lists[0].worldSpace);
  EXPECT_EQ(lists[1].sortOrder, -1);
  EXPECT_EQ(lists[2].sortOrder, 2);
  ASSERT_EQ(lists[2].items.size(), 1u);
  const UiText& text = std::get<UiText>(lists[2].items[0]);
  EXPECT_FLOAT_EQ(text.fontSize, 36);
  EXPECT_EQ(text.alignH, TextAlignH::Left);
  EXPECT_EQ(text.corners[0], Vector3(70, 455, 0));
  EXPECT_EQ(text.corners[2], Vector3(470, 505, 0));

  // A target twice the size of the screen gets the same frame, scaled.
  lists = CollectUiDrawLists(runtime, 1080, 1920);
  EXPECT_EQ(std::get<UiText>(lists[2].items[0]).corners[2], Vector3(940, 1010, 0));
}

TEST_F(UiFixture, AWorldCanvasDrawsInTheWorldThroughItsNode) {
  // An HP bar: 100 x 20 canvas units at a hundredth of a unit each, 2 units over a character.
  SceneObject* character = SceneObject::Create("Character");
  character->GetNode().SetPosition(Vector3(5, 0, 3));
  SceneObject* barObject = SceneObject::Create("HPBar", &character->GetNode());
  Canvas* bar = barObject->AddComponent<Canvas>();
  bar->SetRenderMode(CanvasRenderMode::WorldSpace);
  RectTransform::Of(*barObject)->SetSizeDelta(Vector2(100, 20));
  barObject->GetNode().SetLocalPosition(Vector3(0, 2, 0));
  barObject->GetNode().SetLocalScale(Vector3(0.01f));
  Image* fill = MakeFullImage(barObject->GetNode(), "Fill");
  fill->SetType(ImageType::Filled);
  fill->SetFillAmount(0.5f);

  UiDrawList list = bar->BuildDrawList(1080, 1920);
  EXPECT_TRUE(list.worldSpace);
  std::vector<UiQuad> quads = Quads(list);
  ASSERT_EQ(quads.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(quads[0].corners[0][i], Vector3(4.5f, 1.9f, 3)[i], 1e-5);
    EXPECT_NEAR(quads[0].corners[2][i], Vector3(5.0f, 2.1f, 3)[i], 1e-5);
  }
}

}  // namespace
}  // namespace UiTest
