// What keeps a frame cheap without changing it: the 3D scene drawn at a lower scale under a
// full-resolution UI, screen UI items gathered into few batches, the sea drawn after what
// stands in it.
#include <cmath>

#include "engine/render/frame_plan.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/nature_meshes.h"
#include "render_test_support.h"

using namespace Engine;
using RenderTest::ColorNear;
using RenderTest::Quad;

namespace {

const Color Background = Color(0.2f, 0.4f, 0.6f);

class FrameCostTest : public RenderTest::OffscreenTest {
 protected:
  void AddRedCube() {
    SceneObject::Create("Light")->AddComponent<Light>();
    auto* cube = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
    cube->SetMesh(MeshFactory::Box());
    cube->GetMaterial()->SetColor(Color::Red());
  }
  std::shared_ptr<Texture> DrawScaled(float scale, int samples, const std::vector<UiDrawList>& canvases,
                                      int side = 64) {
    RenderTarget target = RenderTarget::Offscreen(side, side, samples);
    target.sceneScale = scale;
    renderer->Render(runtime, target, canvases);
    return renderer->ReadPixels(target);
  }
};

TEST_F(FrameCostTest, ScaledSceneFillsTheTargetAndTheUiKeepsEveryPixel) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  // A one-pixel green column: at a scene scale of 0.5 it would be two pixels wide or gone.
  UiDrawList hud;
  hud.items.push_back(Quad(5, 0, 6, 64, Color(0, 1, 0, 1)));
  for (int samples : {0, 4}) {
    for (float scale : {1.0f, 0.6f, 0.5f}) {
      SCOPED_TRACE(testing::Message() << "samples " << samples << ", scale " << scale);
      auto frame = DrawScaled(scale, samples, {hud});
      EXPECT_TRUE(ColorNear(frame->GetPixel(63, 63), Background)) << "the scene reaches the far corner";
      EXPECT_TRUE(ColorNear(frame->GetPixel(20, 2), Background));
      EXPECT_GT(frame->GetPixel(32, 32).r, 0.8f) << "the cube at the centre";
      EXPECT_LT(frame->GetPixel(32, 32).g, 0.1f);
      EXPECT_TRUE(ColorNear(frame->GetPixel(5, 40), Color(0, 1, 0)));
      EXPECT_TRUE(ColorNear(frame->GetPixel(4, 40), Background)) << "the UI's edge is sharp";
      EXPECT_TRUE(ColorNear(frame->GetPixel(6, 40), Background));
    }
  }
}

// A veil drawn as a textured quad is not folded: the picture the fold must reproduce.
TEST_F(FrameCostTest, AVeilOverAScaledSceneIsFoldedIntoItsStretchAndTheUiBeneathForTheSamePicture) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  auto white = std::make_shared<Texture>(1, 1);
  white->Fill(Color::White());
  auto stripes = std::make_shared<Texture>(2, 1);
  stripes->SetPixel(0, 0, Color(0.9f, 0.3f, 0.1f, 1.0f));
  stripes->SetPixel(1, 0, Color(0.1f, 0.2f, 0.8f, 0.5f));
  UiDrawList hud, popup;
  hud.items.push_back(Quad(0, 0, 10, 64, Color(1, 1, 0, 1)));
  hud.items.push_back(Quad(20, 40, 44, 60, Color(1, 1, 1, 0.8f), stripes));  // a picture under the veil
  popup.sortOrder = 1;
  for (const Color veil : {Color(0, 0, 0, 0.6f), Color(0.2f, 0.6f, 1.0f, 0.45f)}) {
    popup.items = {Quad(0, 0, 64, 64, veil), Quad(50, 0, 64, 64, Color(0, 1, 0, 1))};  // the veil, a card over it
    UiDrawList drawn = popup;
    std::get<UiQuad>(drawn.items[0]).texture = white;
    for (float scale : {1.0f, 0.5f}) {
      SCOPED_TRACE(testing::Message() << "veil " << veil.r << ", scale " << scale);
      auto folded = DrawScaled(scale, 0, {hud, popup});
      const int triangles = renderer->Stats().triangles;
      auto blended = DrawScaled(scale, 0, {hud, drawn});
      if (scale < 1.0f)
        EXPECT_EQ(triangles, renderer->Stats().triangles - 2) << "folded, the veil draws nothing of its own";
      else
        EXPECT_EQ(triangles, renderer->Stats().triangles) << "unscaled, the veil is drawn";
      for (int x : {5, 21, 32, 43, 57})
        for (int y : {5, 32, 45, 60})
          EXPECT_TRUE(ColorNear(folded->GetPixel(x, y), blended->GetPixel(x, y))) << x << ", " << y;
    }
  }
  // A cover that hides everything leaves nothing beneath it to draw, at any scale.
  popup.items = {Quad(0, 0, 64, 64, Color(0.2f, 0.6f, 1.0f, 1.0f))};
  auto covered = DrawScaled(1.0f, 0, {hud, popup});
  EXPECT_EQ(renderer->Stats().triangles, 0);
  EXPECT_TRUE(ColorNear(covered->GetPixel(32, 32), Color(0.2f, 0.6f, 1.0f)));
}

TEST_F(FrameCostTest, AScaledSceneIsNotStretchedUnderAnOpaqueCardForTheSamePicture) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  UiDrawList hud, popup;
  hud.items.push_back(Quad(100, 0, 110, 256, Color(1, 1, 0, 0.5f)));  // under the card and beside it
  popup.sortOrder = 1;
  popup.items.push_back(Quad(60.4f, 50.6f, 190.5f, 200.2f, Color(0.9f, 0.85f, 0.7f, 1.0f)));
  UiDrawList seeThrough = popup;
  std::get<UiQuad>(seeThrough.items[0]).color.a = 0.999f;  // not opaque: stretched everywhere
  auto covered = DrawScaled(0.5f, 0, {hud, popup}, 256);
  const int strips = renderer->Stats().drawCalls;
  auto reference = DrawScaled(0.5f, 0, {hud, seeThrough}, 256);
  EXPECT_EQ(strips, renderer->Stats().drawCalls + 3) << "four strips round the card for one stretch";
  for (int x : {0, 59, 60, 61, 105, 128, 189, 190, 191, 255})
    for (int y : {0, 50, 51, 105, 128, 199, 200, 201, 255})
      EXPECT_TRUE(ColorNear(covered->GetPixel(x, y), reference->GetPixel(x, y), 0.01f)) << x << ", " << y;
}

TEST_F(FrameCostTest, SceneScaleOneIsTheUnscaledPictureAndLowerScalesCostOneMoreDraw) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  const std::vector<uint8_t> unscaled = Draw()->Pixels();
  EXPECT_EQ(DrawScaled(1.0f, 0, {})->Pixels(), unscaled);
  const int draws = renderer->Stats().drawCalls;
  DrawScaled(0.5f, 0, {});
  EXPECT_EQ(renderer->Stats().drawCalls, draws + 1);
  auto null = Renderer::CreateNull();
  RenderTarget target = RenderTarget::Offscreen(64, 64);
  target.sceneScale = 0.5f;
  null->Render(runtime, target);
  EXPECT_EQ(null->Stats().drawCalls, draws + 1) << "the null renderer counts the same";
}

TEST(RenderTargetTest, SceneSizeIsTheScaledTargetWithinItsLimits) {
  struct Case {
    float scale;
    int width, height;
  };
  for (const Case& c : {Case{1.0f, 720, 1280}, Case{0.6f, 432, 768}, Case{0.1f, 180, 320}, Case{2.0f, 720, 1280},
                        Case{std::nanf(""), 720, 1280}}) {
    RenderTarget target = RenderTarget::Offscreen(720, 1280);
    target.sceneScale = c.scale;
    EXPECT_EQ(target.SceneWidth(), c.width) << c.scale;
    EXPECT_EQ(target.SceneHeight(), c.height) << c.scale;
    EXPECT_EQ(target.ScalesScene(), c.width != 720) << c.scale;
  }
  RenderTarget tiny = RenderTarget::Offscreen(1, 1);
  tiny.sceneScale = 0.25f;
  EXPECT_EQ(tiny.SceneWidth(), 1);
}

// Batches, in order, as texture names: "a", "b", "-" for plain colour.
std::vector<std::string> BatchTextures(const std::vector<UiBatch>& batches, const TexturePtr& a) {
  std::vector<std::string> names;
  for (const UiBatch& batch : batches) names.push_back(!batch.texture ? "-" : batch.texture == a ? "a" : "b");
  return names;
}

TEST(UiBatcherTest, ScreenItemsJoinAnEarlierBatchOfTheirTextureUnlessSomethingBetweenCoversThem) {
  const TexturePtr a = std::make_shared<Texture>(2, 2), b = std::make_shared<Texture>(2, 2);
  struct Case {
    const char* what;
    std::vector<UiQuad> quads;
    bool worldSpace;
    std::vector<std::string> batches;
  };
  const Color white = Color::White();
  const Case cases[] = {
      {"apart: one batch per texture",
       {Quad(0, 0, 10, 10, white, a), Quad(20, 0, 30, 10, white, b), Quad(40, 0, 50, 10, white, a),
        Quad(60, 0, 70, 10, white)},
       false,
       {"a", "b", "-"}},
      {"the middle one covers the last: order kept",
       {Quad(0, 0, 10, 10, white, a), Quad(20, 0, 30, 10, white, b), Quad(25, 5, 35, 15, white, a)},
       false,
       {"a", "b", "a"}},
      {"edges that only touch do not overlap",
       {Quad(0, 0, 10, 10, white, a), Quad(10, 0, 20, 10, white, b), Quad(20, 0, 30, 10, white, a)},
       false,
       {"a", "b"}},
      {"world space keeps its order",
       {Quad(0, 0, 10, 10, white, a), Quad(20, 0, 30, 10, white, b), Quad(40, 0, 50, 10, white, a)},
       true,
       {"a", "b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiDrawList list;
    list.worldSpace = c.worldSpace;
    for (const UiQuad& quad : c.quads) list.items.push_back(quad);
    std::vector<UiBatch> batches;
    UiBatcher::Append(list, batches);
    EXPECT_EQ(BatchTextures(batches, a), c.batches);
    size_t vertices = 0;
    for (const UiBatch& batch : batches) vertices += batch.vertices.size();
    EXPECT_EQ(vertices, 6 * c.quads.size()) << "every quad drawn once";
  }
}

TEST_F(FrameCostTest, MergedBatchesDrawTheSamePictureAsTheItemsInOrder) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  auto solid = [](const Color& color) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->Fill(color);
    return texture;
  };
  const TexturePtr red = solid(Color::Red()), blue = solid(Color(0, 0, 1));
  UiDrawList hud;
  hud.items.push_back(Quad(0, 0, 20, 20, Color::White(), red));
  hud.items.push_back(Quad(30, 0, 50, 20, Color::White(), blue));
  hud.items.push_back(Quad(40, 10, 60, 30, Color::White(), red));  // over the blue one
  hud.items.push_back(Quad(0, 40, 20, 60, Color::White(), blue));  // apart: joins the first blue
  auto frame = Draw(64, 64, 0, {hud});
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 10), Color::Red()));
  EXPECT_TRUE(ColorNear(frame->GetPixel(35, 5), Color(0, 0, 1)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(45, 15), Color::Red())) << "the later quad stays on top";
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 50), Color(0, 0, 1)));
  EXPECT_EQ(renderer->Stats().drawCalls, 3);
}

// Until the warm-up has compiled them, the UI draws with one general program; after it, with
// one for each kind of batch. The picture must not change at the switch.
TEST_F(FrameCostTest, UiProgramsOfTheWarmUpDrawTheFirstFramesPicture) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  auto picture = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color(0.25f * x, 0.25f * y, 0.8f, 0.5f + 0.1f * x));
  UiDrawList hud;
  hud.items.push_back(Quad(2, 2, 30, 30, Color(1, 0.5f, 0, 0.7f)));
  hud.items.push_back(Quad(20, 20, 60, 50, Color(1, 1, 1, 0.9f), picture));
  UiText text;
  const UiQuad box = Quad(4, 30, 60, 62, Color::White());
  std::copy(std::begin(box.corners), std::end(box.corners), std::begin(text.corners));
  text.text = "Skerrow";
  text.fontSize = 18.0f;
  hud.items.push_back(text);
  std::unique_ptr<Renderer> fresh = Renderer::CreateHeadless();
  RenderTarget target = RenderTarget::Offscreen(64, 64, 0);
  target.sceneScale = 0.5f;
  fresh->Render(runtime, target, {hud});
  const std::vector<uint8_t> first = fresh->ReadPixels(target)->Pixels();
  while (!fresh->WarmUp(target, 1.0)) {
  }
  fresh->Render(runtime, target, {hud});
  EXPECT_EQ(fresh->ReadPixels(target)->Pixels(), first);
}

// The window warms up the scaled scene's ways of drawing while its frames are still at full
// scale, in a buffer of a few pixels; the first scaled frame after it makes the scene's own
// and draws what a renderer that never warmed up draws.
TEST_F(FrameCostTest, AScaledFrameAfterAWarmUpAtFullScaleDrawsAsWithoutIt) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddRedCube();
  const RenderTarget full = RenderTarget::Offscreen(64, 64, 0);
  RenderTarget scaled = full;
  scaled.sceneScale = 0.5f;
  std::unique_ptr<Renderer> unwarmed = Renderer::CreateHeadless();
  unwarmed->Render(runtime, scaled, {});
  const std::vector<uint8_t> expected = unwarmed->ReadPixels(scaled)->Pixels();
  std::unique_ptr<Renderer> warmed = Renderer::CreateHeadless();
  int frames = 0;
  do {
    warmed->Render(runtime, full, {});
    ASSERT_LT(++frames, 1000) << "the warm-up never ends";
  } while (!warmed->WarmUp(scaled, 0.0));
  warmed->Render(runtime, scaled, {});
  EXPECT_EQ(warmed->ReadPixels(scaled)->Pixels(), expected);
}

TEST_F(FrameCostTest, TheSeaIsDrawnAfterTheOpaqueSurfacesStandingInIt) {
  Camera* camera = AddCamera(Vector3(0, 6, -6), Vector3(0.0f), Background);
  camera->GetNode().LookAt(Vector3(0.0f));
  auto* sea = SceneObject::Create("Sea")->AddComponent<MeshRenderer>();
  sea->SetMesh(NatureMeshes::WaterGrid(Vector2(20.0f), 8, 8));
  sea->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Water, "Sea"));
  SceneObject* island = SceneObject::Create("Island");
  island->GetNode().SetPosition(Vector3(0, 0, 8));  // farther than the sea's centre
  island->AddComponent<MeshRenderer>()->SetMesh(MeshFactory::Box());
  SceneObject* rock = SceneObject::Create("Rock");
  rock->GetNode().SetPosition(Vector3(0, 0, -3));
  rock->AddComponent<MeshRenderer>()->SetMesh(MeshFactory::Box());
  const FramePlan plan = FrameBuilder::Build(runtime, RenderTarget::Offscreen(64, 64), {});
  ASSERT_EQ(plan.passes.size(), 1u);
  const DrawList& opaque = plan.passes[0].opaque;
  ASSERT_EQ(opaque.size(), 3u);
  EXPECT_EQ(opaque.back().material->Shader(), ShaderKind::Water);
  EXPECT_LT(glm::distance(Vector3(opaque[0].model[3]), camera->GetNode().Position()),
            glm::distance(Vector3(opaque[1].model[3]), camera->GetNode().Position()))
      << "the rest near to far";
}

}  // namespace
