#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace Engine;

/// A quarter-size portrait frame (270 x 480, canvas scale 0.25) drawn off screen.
class UiRender : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(Width, Height);
    try {
      renderer = Renderer::CreateHeadless();
    } catch (const RenderError& error) {
      GTEST_SKIP() << "no off-screen OpenGL here: " << error.what();
    }
  }
  void TearDown() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }

  /// Pixels of the frame that are clearly red.
  int RedPixels(const Texture& frame, int x0, int y0, int x1, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Color c = frame.GetPixel(x, y);
        count += c.r > 0.8f && c.g < 0.2f && c.b < 0.2f ? 1 : 0;
      }
    return count;
  }

  static constexpr int Width = 270, Height = 480;
  Runtime runtime;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(UiRender, AVerticalFillOfAQuarterDrawsTheBottomQuarter) {
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  // A 200 x 800 bar at the centre of the reference screen: 50 x 200 pixels here, from
  // (110, 140) to (160, 340).
  SceneObject* barObject = SceneObject::Create("Bar", &canvasObject->GetNode());
  Image* bar = barObject->AddComponent<Image>();
  RectTransform::Of(*barObject)->SetSizeDelta(Vector2(200, 800));
  bar->SetColor(Color::Red());
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Vertical);
  bar->SetFillAmount(0.25f);
  runtime.Step(1.0f / 60.0f);

  RenderTarget target = RenderTarget::Offscreen(Width, Height, 0);
  renderer->Render(runtime, target);
  std::shared_ptr<Texture> frame = renderer->ReadPixels(target);
  ASSERT_EQ(frame->Width(), Width);
  ASSERT_EQ(frame->Height(), Height);

  // The quarter from the bottom, 50 pixels tall, is red to within a pixel at its edges...
  EXPECT_EQ(RedPixels(*frame, 111, 141, 159, 189), 48 * 48);
  EXPECT_NEAR(RedPixels(*frame, 0, 0, Width, Height), 50 * 50, 2 * (50 + 50));
  // ...and the three quarters above it are not drawn.
  EXPECT_EQ(RedPixels(*frame, 110, 191, 160, 340), 0);
}

TEST_F(UiRender, APlainImageDrawnAfterATextKeepsItsColour) {
  // A button's face after a caption: the face has no sprite, the caption used the glyph atlas.
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  SceneObject* caption = SceneObject::Create("Caption", &canvasObject->GetNode());
  caption->AddComponent<Text>()->SetText("LEVEL 1");
  RectTransform::Of(*caption)->SetSizeDelta(Vector2(800, 200));
  RectTransform::Of(*caption)->SetAnchoredPosition(Vector2(0, 400));
  SceneObject* face = SceneObject::Create("Face", &canvasObject->GetNode());
  face->AddComponent<Image>()->SetColor(Color::Red());
  RectTransform::Of(*face)->SetSizeDelta(Vector2(400, 200));  // 100 x 50 pixels at the centre
  runtime.Step(1.0f / 60.0f);

  RenderTarget target = RenderTarget::Offscreen(Width, Height, 0);
  renderer->Render(runtime, target);
  std::shared_ptr<Texture> frame = renderer->ReadPixels(target);
  EXPECT_EQ(RedPixels(*frame, 86, 216, 184, 264), 98 * 48);
}

}  // namespace
