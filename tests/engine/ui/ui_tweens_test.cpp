#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

TEST_F(UiFixture, UiTweensDriveRectanglesFillsColoursAndGroups) {
  Image* bar = MakeImage(canvasObject->GetNode(), "Bar", Vector2(540, 960), Vector2(100, 400));
  bar->SetType(ImageType::Filled);
  bar->SetFillAmount(0.0f);
  CanvasGroup* group = bar->GetSceneObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.0f);
  Text* label = SceneObject::Create("Label", &bar->GetNode())->AddComponent<Text>();
  RectTransform& rect = bar->GetRectTransform();

  UiTweens::AnchorPosY(&rect, 1160, 1.0f).SetEase(Ease::Linear);
  UiTweens::Fill(bar, 1.0f, 1.0f).SetEase(Ease::Linear);
  UiTweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
  UiTweens::ToColor(label, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
  UiTweens::Fade(bar, 0.5f, 1.0f).SetEase(Ease::Linear);
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(rect.AnchoredPosition().y, 1060, 0.5f);
  EXPECT_NEAR(rect.GetNode().LocalPosition().y, 100, 0.5f) << "the node moves with the rectangle";
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-2);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-2);
  EXPECT_NEAR(label->GetColor().g, 0.5f, 1e-2);
  EXPECT_NEAR(bar->Alpha(), 0.75f, 1e-2);
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(540, 1160));
  EXPECT_EQ(bar->FillAmount(), 1.0f);
  EXPECT_EQ(label->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(UiFixture, AUiTweenDiesWithItsWidget) {
  Image* icon = MakeImage(canvasObject->GetNode(), "Icon", Vector2(540, 960), Vector2(100, 100));
  Tween fade = UiTweens::Fade(icon, 0.0f, 1.0f);
  runtime.RunSeconds(0.2f);
  Destroy(&icon->GetSceneObject());
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace UiTest
