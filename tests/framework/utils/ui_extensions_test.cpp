/*
 * Checks the helpers for UI rectangles, colours, cameras and animation clips, mostly by arithmetic
 * on round numbers. The rectangle tests share one helper that makes a rectangle of known size and
 * offset, and their expected edges derive from it. The others build the components they need on
 * the spot. A runtime belongs to the fixture, so it is there before a test creates its objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_player.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/animation_player_extensions.h"
#include "framework/utils/camera_extensions.h"
#include "framework/utils/image_extensions.h"
#include "framework/utils/scene_object_extensions.h"
#include "framework/utils/sprite_drawer_extensions.h"
#include "framework/utils/ui_rect_extensions.h"
#include "framework/utils/world_text_extensions.h"

using namespace Engine;
using namespace KestFramework;

namespace {

class UiExtensionsTest : public ::testing::Test {
 protected:
  // A 200 x 100 rectangle centred on its pivot, 10 right of and 20 above its anchors.
  RectTransform& MakeRect(const char* name, Node* parent = nullptr) {
    RectTransform* rect = RectTransform::Of(*SceneObject::Create(name, parent));
    rect->SetSizeDelta(Vector2(200, 100));
    rect->SetAnchoredPosition(Vector2(10, 20));
    return *rect;
  }
  Runtime runtime;
};

TEST_F(UiExtensionsTest, RectEdgesAndPlacementFollowPivotAndSize) {
  RectTransform& rect = MakeRect("Button");
  // The edges are the anchored position plus or minus half the size: 10 - 100 = -90, 10 + 100 =
  // 110 and 20 + 50 = 70.
  EXPECT_FLOAT_EQ(UiRectExtensions::GetLeft(rect), -90);
  EXPECT_FLOAT_EQ(UiRectExtensions::GetRight(rect), 110);
  EXPECT_FLOAT_EQ(UiRectExtensions::GetTop(rect), 70);
  EXPECT_FLOAT_EQ(UiRectExtensions::GetMiddle(rect), 20);

  // Placing the corner at the origin moves the pivot to half the size, (100, 50), and leaves the
  // size alone.
  UiRectExtensions::SetBottomLeft(rect, 0, 0);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
  // Only the size changes; the anchored x stays 100, so the rectangle grows evenly to both sides
  // of its centred pivot.
  UiRectExtensions::SetWidth(rect, 300);
  UiRectExtensions::SetAnchoredPositionY(rect, -5);
  EXPECT_EQ(rect.SizeDelta(), Vector2(300, 100));
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, -5));
}

TEST_F(UiExtensionsTest, SetTouchGrowsTheFirstChildByThePaddings) {
  RectTransform& button = MakeRect("Button");
  UiRectExtensions::SetTouch(button, 1, 2, 3, 4);  // no child yet: nothing to do
  RectTransform& touch = MakeRect("Touch", &button.GetNode());
  UiRectExtensions::SetTouch(button, 10, 20, 30, 40);
  // The paddings run left, top, right, bottom: the width is 200 + 10 + 30 and the height 100 + 20
  // + 40.
  EXPECT_EQ(touch.SizeDelta(), Vector2(240, 160));
  // Relative to the button's centre: its left edge (-100) less 10, its bottom (-50) less 40.
  EXPECT_FLOAT_EQ(UiRectExtensions::GetLeft(touch), -110);
  // The uneven paddings also move the child's centre, which the size alone would not reveal.
  EXPECT_FLOAT_EQ(UiRectExtensions::GetBottom(touch), -90);
}

TEST_F(UiExtensionsTest, CreateFitUICopiesTheParentsOffsetsAndPosition) {
  Registry::RegisterTemplate("Test.Panel", [] {
    SceneObject* panel = SceneObject::Create("Panel");
    RectTransform::Of(*panel);
    // A scale other than 1 shows that fitting to the parent leaves the template's own scale in
    // place.
    panel->GetNode().SetLocalScale(Vector3(0.5f, 0.5f, 1));
    return panel;
  });
  RectTransform& parent = MakeRect("Frame");
  SceneObject* clone = SceneObjectExtensions::CreateFitUI(Template("Test.Panel"), parent);
  RectTransform* rect = clone->GetComponent<RectTransform>();
  EXPECT_EQ(clone->GetNode().Parent(), &parent.GetNode());
  EXPECT_EQ(clone->GetNode().LocalScale(), Vector3(0.5f, 0.5f, 1));
  EXPECT_EQ(rect->OffsetMax() - rect->OffsetMin(), parent.OffsetMax() - parent.OffsetMin());
  EXPECT_EQ(clone->GetNode().Position(), parent.GetNode().Position());
}

TEST_F(UiExtensionsTest, AlphaSettersChangeOnlyTheAlpha) {
  const Color start(0.2f, 0.4f, 0.6f, 1.0f);
  SceneObject* object = SceneObject::Create("Faded");
  auto* image = object->AddComponent<Image>();
  auto* sprite = object->AddComponent<SpriteRenderer>();
  auto* text = object->AddComponent<WorldText>();
  image->SetColor(start);
  sprite->SetColor(start);
  text->SetColor(start);
  // Three different alphas on one object expose a setter that reaches the wrong component.
  ImageExtensions::SetAlpha(*image, 0.25f);
  SpriteDrawerExtensions::SetAlpha(*sprite, 0.5f);
  WorldTextExtensions::SetAlpha(*text, 0.75f);
  EXPECT_EQ(image->GetColor(), start.WithAlpha(0.25f));
  EXPECT_EQ(sprite->GetColor(), start.WithAlpha(0.5f));
  EXPECT_EQ(text->GetColor(), start.WithAlpha(0.75f));
}

TEST_F(UiExtensionsTest, AnOrthographicCameraMeasuresItsViewByTheScreensAspect) {
  Screen::SetSize(1080, 1920);
  SceneObject* object = SceneObject::Create("Camera");
  object->GetNode().SetPosition(Vector3(3, 4, -10));
  auto* camera = object->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  EXPECT_FLOAT_EQ(CameraExtensions::GetHeight(*camera), 10);
  // The height is twice the orthographic size, and the width follows from the aspect: 10 * 1080 /
  // 1920 = 5.625.
  EXPECT_FLOAT_EQ(CameraExtensions::GetWidth(*camera), 5.625f);
  CameraExtensions::SetWidth(*camera, 9);
  // Setting the width works backwards through the aspect: 9 / 0.5625 = 16 high, which is a size of
  // 8.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
  // The edges are world coordinates around the camera at (3, 4): 4 + 8 = 12 at the top, and half
  // the width of 9 to the left of 3.
  EXPECT_FLOAT_EQ(CameraExtensions::Top(*camera), 12);
  EXPECT_FLOAT_EQ(CameraExtensions::Left(*camera), 3 - 4.5f);
}

TEST_F(UiExtensionsTest, ClipLengthsAreReadByNameAndZeroWhenMissing) {
  auto* player = SceneObject::Create("Popup")->AddComponent<AnimationPlayer>();
  player->AddClip(std::make_shared<AnimationClip>("FadeIn", 0.4f));
  EXPECT_FLOAT_EQ(AnimationPlayerExtensions::GetLength(*player, "FadeIn"), 0.4f);
  // An unknown clip name is an ordinary case that yields 0, so callers can't tell it from a clip
  // of zero length.
  EXPECT_FLOAT_EQ(AnimationPlayerExtensions::GetLength(*player, "FadeOut"), 0.0f);
}

}  // namespace
