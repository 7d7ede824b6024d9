// Frames drawn off-screen on the software rasteriser, checked pixel by pixel.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ground_cone.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/nature_meshes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_factory.h"
#include "engine/render/world_text.h"
#include "render_test_support.h"

using namespace Engine;
using RenderTest::ColorNear;

namespace {

// Builds a small scene for each test, draws it with the fixture's Draw and judges the frame by
// single pixels or by counting them. In the 64 by 64 frames (32, 32) is the centre, x grows to the
// right and y grows upwards. Scenes may be changed between two Draw calls, but a destroyed object
// needs a runtime step before the next one. The renderer outlives single tests, so settings
// changed on it must be put back. This colour is for scenes where empty pixels have to be told
// from black.
const Color Background = Color(0.2f, 0.4f, 0.6f);

class OffscreenRenderTest : public RenderTest::OffscreenTest {
 protected:
  // A light shining from the camera's side straight along +z.
  void AddFrontLight() { SceneObject::Create("Light")->AddComponent<Light>(); }

  MeshRenderer* AddCube(const Color& color, const Vector3& position = Vector3(0.0f),
                        const Vector3& scale = Vector3(1.0f)) {
    SceneObject* object = SceneObject::Create("Cube");
    object->GetNode().SetPosition(position);
    object->GetNode().SetLocalScale(scale);
    auto* cube = object->AddComponent<MeshRenderer>();
    cube->SetMesh(MeshFactory::Box());
    cube->GetMaterial()->SetColor(color);
    return cube;
  }
};

TEST_F(OffscreenRenderTest, ClearColourInTheCornerAndALitRedCubeRedAtTheCentre) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddFrontLight();
  AddCube(Color::Red());
  // Runs the same scene without and with multisampling, which must agree on flat areas away from
  // edges.
  for (int samples : {0, 4}) {
    SCOPED_TRACE(samples);
    auto frame = Draw(64, 64, samples);
    EXPECT_TRUE(ColorNear(frame->GetPixel(0, 0), Background));
    EXPECT_TRUE(ColorNear(frame->GetPixel(63, 63), Background));
    Color centre = frame->GetPixel(32, 32);
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
  }
}

TEST_F(OffscreenRenderTest, NearerSurfacesHideFartherOnesWhateverTheOrderOfCreation) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  // The nearer cube is created first, so drawing in order of creation without a depth test would
  // paint the red one over it.
  AddCube(Color(0, 0, 1), Vector3(0, 0, -1));
  AddCube(Color::Red(), Vector3(0, 0, 2), Vector3(3.0f));
  auto frame = Draw();
  EXPECT_GT(frame->GetPixel(32, 32).b, 0.8f);
  EXPECT_LT(frame->GetPixel(32, 32).r, 0.1f);
  // Seen from z = -5, the blue front face reaches 0.5 sideways at distance 3.5 and the red one 1.5
  // at distance 5.5. Red thus extends about 1.9 times as far from the centre, and ten pixels to
  // the left lies in the band where only red shows.
  EXPECT_GT(frame->GetPixel(22, 32).r, 0.8f) << "the big red cube shows around the small blue one";
}

TEST_F(OffscreenRenderTest, MirroredObjectsStillShowTheirOutsideFaces) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  // The negative x scale reverses the winding on screen, so the renderer has to swap which side it
  // culls for this object.
  AddCube(Color::Red(), Vector3(0.0f), Vector3(-1.0f, 1.0f, 1.0f));
  Color centre = Draw()->GetPixel(32, 32);
  EXPECT_GT(centre.r, 0.8f) << "the front face was culled as if it were a back face";
}

TEST_F(OffscreenRenderTest, OwnMaterialCopyTintsOneRendererOnly) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color::Red());
  MeshRenderer* left = AddCube(Color::White(), Vector3(1.2f, 0, 0));
  MeshRenderer* right = AddCube(Color::White(), Vector3(-1.2f, 0, 0));
  // This replaces the private copies AddCube made, so both cubes are red until the next
  // GetMaterial clones the shared material for the right one alone.
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  right->GetMaterial()->SetColor(Color(0, 1, 0));
  auto frame = Draw();
  // +x is to the right on screen.
  EXPECT_GT(frame->GetPixel(48, 32).r, 0.8f);
  EXPECT_GT(frame->GetPixel(15, 32).g, 0.8f);
  EXPECT_LT(frame->GetPixel(15, 32).r, 0.1f);
  EXPECT_EQ(shared->GetColor(), Color::Red());
}

TEST_F(OffscreenRenderTest, SpriteAlphaBlendsOverWhatIsBehind) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  SceneObject* object = SceneObject::Create("Sprite");
  object->GetNode().SetLocalScale(Vector3(4.0f));
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::FromTexture(TextureFactory::Solid(Color::White()), 1.0f));
  sprite->SetColor(Color(1, 1, 1, 0.5f));
  // Half of white over black gives 0.5 in each channel. No light is in the scene, so the sprite's
  // colour has to arrive unshaded.
  EXPECT_TRUE(ColorNear(Draw()->GetPixel(32, 32), Color(0.5f, 0.5f, 0.5f)));
  // At full alpha nothing of the background is mixed in, and white times the tint is the tint
  // itself.
  sprite->SetColor(Color(1, 0.5f, 0, 1));
  EXPECT_TRUE(ColorNear(Draw()->GetPixel(32, 32), Color(1, 0.5f, 0)));
}

// The window's renderer frees a texture's pixels once the GPU has them: the sprite draws on,
// frame after frame, while the glyph atlas (written to whenever a new character shows up)
// keeps its own; a released texture refuses to be read rather than reading freed memory.
TEST_F(OffscreenRenderTest, UploadedPixelsReleasedForTheWindowStillDraw) {
  // Switches releasing on for this test only. The renderer is a static member shared with other
  // tests, and the destructor switches it back even when the body ends through an exception.
  struct ReleaseWhileHere {
    ReleaseWhileHere() { renderer->SetReleasesUploadedPixels(true); }
    ~ReleaseWhileHere() { renderer->SetReleasesUploadedPixels(false); }
  } releasing;
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  auto texture = std::make_shared<Texture>(2, 2);
  // The pixels have to be written before the first draw, since Fill throws once they have been
  // released.
  texture->Fill(Color(1, 0.5f, 0, 1));
  SceneObject* object = SceneObject::Create("Sprite");
  object->GetNode().SetLocalScale(Vector3(4.0f));
  object->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(texture, 1.0f));
  SceneObject* labelObject = SceneObject::Create("Label");
  labelObject->GetNode().SetPosition(Vector3(1.5f, 1.5f, -0.1f));  // off the centre, in front
  auto* label = labelObject->AddComponent<WorldText>();
  label->SetText("8");
  // The first frame uploads and releases the pixels; the second can draw only from what the GPU
  // holds.
  for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(ColorNear(Draw()->GetPixel(32, 32), Color(1, 0.5f, 0))) << frame;
  EXPECT_TRUE(texture->PixelsReleased());
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_THROW(texture->GetPixel(0, 0), std::logic_error);
  EXPECT_THROW(texture->Fill(Color::White()), std::logic_error);
  // Drawing the label uploaded its atlas under the same setting, yet the pixels must stay for
  // characters still to be added.
  EXPECT_FALSE(label->GetFont()->Atlas()->PixelsReleased());
}

// Meshes likewise: the cube draws on from the GPU's copy, its counts and bounds stay for
// whoever measures it (the camera's clear view), and what would need the freed vertices (a
// new upload, appending it to another mesh) refuses; streamed meshes (text, trails) keep theirs.
TEST_F(OffscreenRenderTest, UploadedMeshesReleasedForTheWindowStillDraw) {
  struct ReleaseWhileHere {
    ReleaseWhileHere() { renderer->SetReleasesUploadedMeshes(true); }
    ~ReleaseWhileHere() { renderer->SetReleasesUploadedMeshes(false); }
  } releasing;
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  MeshRenderer* cube = AddCube(Color::Red());
  const MeshPtr mesh = cube->GetMesh();
  const int vertices = mesh->VertexCount(), triangles = mesh->TriangleCount();
  const Bounds bounds = mesh->ComputeBounds();
  const MeshPtr streamed = AddCube(Color::White(), Vector3(1.5f, 1.5f, 0.0f), Vector3(0.5f))->GetMesh();
  streamed->dynamic = true;
  for (int frame = 0; frame < 2; ++frame) EXPECT_GT(Draw()->GetPixel(32, 32).r, 0.8f) << frame;
  EXPECT_FALSE(streamed->DataReleased());
  EXPECT_TRUE(mesh->DataReleased());
  EXPECT_TRUE(mesh->Vertices().empty());
  EXPECT_EQ(mesh->VertexCount(), vertices);
  EXPECT_EQ(mesh->TriangleCount(), triangles);
  EXPECT_EQ(mesh->ComputeBounds().min, bounds.min);
  EXPECT_EQ(mesh->ComputeBounds().max, bounds.max);
  MeshBuilder builder;
  EXPECT_THROW(builder.Append(*mesh), std::logic_error);
  mesh->MarkDirty();
  EXPECT_THROW(Draw(), std::logic_error);
  mesh->Clear();  // emptied on purpose: an empty mesh again, drawn as nothing
  EXPECT_FALSE(mesh->DataReleased());
  EXPECT_NO_THROW(Draw());
}

// The lit colour of a surface as the shaders work it out from the float vertex.
Color LitReference(const Light& light, const Color& surface, const Vector3& normal) {
  const Vector3 n = glm::normalize(normal);
  const float ndl = glm::dot(n, -glm::normalize(light.Direction()));
  const float lit = std::max(ndl, 0.0f) * 0.8f + std::clamp(ndl * 0.5f + 0.5f, 0.0f, 1.0f) * 0.2f;
  const float up = n.y * 0.5f + 0.5f;
  auto channel = [&](float s, float sky, float ground, float beam) {
    return std::clamp(s * (ground + (sky - ground) * up + beam * lit), 0.0f, 1.0f);
  };
  const Color sky = light.AmbientSky(), ground = light.AmbientGround(), shine = light.GetColor();
  const float i = light.Intensity();
  return Color(channel(surface.r, sky.r, ground.r, shine.r * i), channel(surface.g, sky.g, ground.g, shine.g * i),
               channel(surface.b, sky.b, ground.b, shine.b * i));
}

// The GPU keeps vertices packed (10-bit normals, byte colours) and indices in 16 bits where
// they fit: a lit quad reads back within a level in 255 of the float reference, whatever its
// normal (turned, longer than 1, away from the light) and colour, and one at the end of a mesh too
// large for 16-bit indices draws as well as one at the end of the largest that is not.
TEST_F(OffscreenRenderTest, PackedVerticesLightAsTheFloatOnesAtEveryMeshSize) {
  struct Case {
    const char* name;
    size_t vertices;  // the quad's last, after unused ones (0: the quad's own)
    Vector3 normal;
    Color vertexColor;
    Color materialColor;
    size_t bytesPerIndex;
  };
  const Case cases[] = {
      {"facing the camera", 0, {0, 0, -1}, Color(0.3f, 0.62f, 0.91f), Color(0.8f, 0.8f, 0.8f), 2},
      {"turned, a palette colour", 0, {0.6f, 0.5f, -0.62f}, Color::FromHex(0x7CC04A), Color::White(), 2},
      {"longer than 1", 0, {0.0f, -1.5f, -3.0f}, Color(0.5f, 0.43f, 0.37f), Color(0.9f, 0.7f, 1.0f), 2},
      {"facing up", 0, {0, 1, 0}, Color(0.97f, 0.11f, 0.55f), Color::White(), 2},
      {"turned away from the light", 0, {0.6f, -0.5f, 0.6f}, Color(0.66f, 0.35f, 0.81f), Color::White(), 2},
      {"down and to the left", 0, {-0.5f, -0.5f, -0.707f}, Color(0.2f, 0.9f, 0.6f), Color(0.75f, 0.9f, 0.8f), 2},
      {"the last of 65535 vertices", 65535, {0, 0, -1}, Color(0.3f, 0.62f, 0.91f), Color(0.8f, 0.8f, 0.8f), 2},
      {"65536 vertices", 65536, {0, 0, -1}, Color(0.3f, 0.62f, 0.91f), Color(0.8f, 0.8f, 0.8f), 4},
      {"indices past 16 bits", 65600, {0, 0, -1}, Color(0.3f, 0.62f, 0.91f), Color(0.8f, 0.8f, 0.8f), 4},
  };
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  SceneObject* lightObject = SceneObject::Create("Light");
  lightObject->GetNode().SetRotation(Euler(20.0f, 30.0f, 0.0f));  // down, from the side: each normal lit differently
  const Light& light = *lightObject->AddComponent<Light>();
  auto* quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshPtr square = MeshFactory::Quad(Vector2(4.0f));
    const size_t unused = c.vertices ? c.vertices - square->Vertices().size() : 0;
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices().resize(unused);  // at the origin, never indexed
    for (MeshVertex vertex : square->Vertices()) {
      vertex.normal = c.normal;
      vertex.color = c.vertexColor;
      mesh->Vertices().push_back(vertex);
    }
    for (uint32_t index : square->Indices()) mesh->Indices().push_back(index + static_cast<uint32_t>(unused));
    quad->SetMesh(mesh);
    quad->GetMaterial()->SetColor(c.materialColor);
    const Color drawn = Draw()->GetPixel(32, 32);
    EXPECT_TRUE(
        ColorNear(drawn, LitReference(light, c.vertexColor * c.materialColor, c.normal), 1.0f / 255.0f + 1e-4f));
    EXPECT_EQ(renderer->Stats().meshBytes,
              static_cast<int64_t>(mesh->Vertices().size() * 28 + mesh->Indices().size() * c.bytesPerIndex));
  }
}

TEST_F(OffscreenRenderTest, CameraSkipsLayersOutsideItsCullingMask) {
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddFrontLight();
  AddCube(Color::Red())->GetSceneObject().SetLayer(3);
  // The mask has one bit per layer: ~(1 << 3) shows every layer but 3, and 1 << 3 shows layer 3
  // alone. The light's object is not moved to layer 3, so the second frame also shows that the
  // mask does not take lights away.
  camera->SetCullingMask(~(1 << 3));
  EXPECT_TRUE(ColorNear(Draw()->GetPixel(32, 32), Background));
  camera->SetCullingMask(1 << 3);
  EXPECT_GT(Draw()->GetPixel(32, 32).r, 0.8f);
}

TEST_F(OffscreenRenderTest, GroundConeFillsOnlyItsSectorAroundForward) {
  // Looking straight down: +x is right, +z is up on the screen.
  Camera* camera = AddCamera(Vector3(0, 10, 0), Vector3(0.0f), Color::Black());
  // A pitch of 90 degrees turns the view from +z to straight down and leaves +z pointing up on the
  // screen, so forward of the cone is towards larger y.
  camera->GetNode().SetRotation(Euler(90.0f, 0.0f, 0.0f));
  auto* cone = SceneObject::Create("Cone")->AddComponent<GroundCone>();
  cone->SetRadius(3.0f);
  cone->GetMaterial()->SetColor(Color(1, 1, 0, 1));
  cone->SetAngle(90.0f);
  // 90 / 360 = 0.25 of a full turn, read back as 90 by Angle.
  EXPECT_FLOAT_EQ(cone->GetMaterial()->GetFloat("_Expand"), 0.25f);
  EXPECT_FLOAT_EQ(cone->Angle(), 90.0f);
  auto frame = Draw();
  // The sector reaches 45 degrees to either side of +z. The three samples all lie 12 pixels from
  // the centre, so they differ in direction and not in distance.
  EXPECT_GT(frame->GetPixel(32, 44).r, 0.3f) << "ahead of the cone";
  EXPECT_LT(frame->GetPixel(32, 20).r, 0.02f) << "behind the cone";
  EXPECT_LT(frame->GetPixel(44, 32).r, 0.02f) << "beside the cone, outside its 90 degrees";
  // Written straight to the material property, past SetAngle. The pixel behind, dark a moment ago,
  // lights up, which shows that it was the angle and not the radius that kept it dark.
  cone->GetMaterial()->SetFloat("_Expand", 1.0f);
  EXPECT_GT(Draw()->GetPixel(32, 20).r, 0.3f) << "a full circle";
  EXPECT_EQ(GroundCone::DefaultMaterial()->GetColor().a, 0.55f) << "the shared material is untouched";
}

TEST_F(OffscreenRenderTest, WaterWavesMoveWithGameTime) {
  Camera* camera = AddCamera(Vector3(0, 6, -6), Vector3(0.0f), Color::Black());
  AddFrontLight();
  camera->GetNode().LookAt(Vector3(0.0f));
  auto* water = SceneObject::Create("Water")->AddComponent<MeshRenderer>();
  water->SetMesh(NatureMeshes::WaterGrid(Vector2(20.0f), 24, 24));
  water->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Water));
  water->GetMaterial()->SetColor(Color::FromHex(0x3DB5E6));
  auto before = Draw();
  EXPECT_GT(before->GetPixel(32, 32).b, 0.5f);
  // Only game time moves between the two frames; camera, mesh and material stay as they were, so
  // any difference comes from the waves.
  runtime.RunSeconds(0.5f);
  auto after = Draw();
  int changed = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) changed += before->GetPixel(x, y) != after->GetPixel(x, y);
  // Pixels are compared exactly, and 200 of the 4096 is about one in twenty, more than a few stray
  // pixels would give.
  EXPECT_GT(changed, 200);
}

TEST_F(OffscreenRenderTest, WorldTextInksAroundItsAnchor) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  auto* text = SceneObject::Create("Label")->AddComponent<WorldText>();
  // Two equal glyphs, so text centred on its node has about as much ink left of the middle column
  // as right of it. The check below accepts a left share between 0.35 and 0.65.
  text->SetText("88");
  text->SetFontSize(20.0f);
  auto frame = Draw();
  int ink = 0, inkLeft = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (frame->GetPixel(x, y).r > 0.5f) {
        ++ink;
        inkLeft += x < 32;
      }
  EXPECT_GT(ink, 60);
  EXPECT_NEAR(static_cast<float>(inkLeft) / static_cast<float>(ink), 0.5f, 0.15f) << "centred on the node";
}

TEST_F(OffscreenRenderTest, NullRendererCountsWhatTheGlRendererDraws) {
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  camera->SetClearMode(CameraClear::Sky);
  AddCube(Color::Red());
  Draw();
  RenderStats drawn = renderer->Stats();
  auto null = Renderer::CreateNull();
  null->Render(runtime, RenderTarget::Offscreen(64, 64));
  EXPECT_EQ(drawn.drawCalls, 2);   // the cube and the sky
  EXPECT_EQ(drawn.triangles, 14);  // 12 and the two of the sky above the horizon
  EXPECT_EQ(null->Stats().drawCalls, drawn.drawCalls);
  EXPECT_EQ(null->Stats().triangles, drawn.triangles);
  EXPECT_EQ(null->ReadPixels(RenderTarget::Offscreen(8, 4))->Width(), 8);
}

TEST_F(OffscreenRenderTest, DestroyedMeshAtAReusedAddressIsUploadedAfresh) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  MeshRenderer* cube = AddCube(Color::Red());
  // Uploads the first mesh, so the swaps below meet a renderer that already holds GPU data.
  Draw();
  // Swap in meshes one after another: whatever addresses they land on, each must draw as itself.
  for (int i = 0; i < 4; ++i) {
    // Even rounds use a box a tenth as wide, odd rounds the full one. Replacing the mesh can free
    // the old one, and the next may get its address; data looked up by address alone would then
    // draw the previous shape.
    cube->SetMesh(i % 2 ? MeshFactory::Box() : MeshFactory::Box(Vector3(0.1f)));
    bool small = i % 2 == 0;
    // Three pixels left of the centre lies on the full box but beyond the small one, so a stale
    // upload shows as the wrong answer in either direction.
    EXPECT_EQ(Draw()->GetPixel(29, 32).r > 0.5f, !small) << i;
  }
}

TEST_F(OffscreenRenderTest, UntexturedSurfaceStaysWhiteAfterATexturedOneIsGone) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Color::Black());
  AddFrontLight();
  SceneObject* picture = SceneObject::Create("Sprite");
  picture->GetNode().SetLocalScale(Vector3(4.0f));
  picture->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(TextureFactory::Solid(Color(0, 1, 0)), 1.0f));
  // Draws once so that the green texture is really uploaded and used before its object goes.
  Draw();
  Destroy(picture);
  runtime.Step(0.01f);
  Draw();  // the picture's texture is released here
  // The cube has no texture. If the green one were still in effect, it would leave nothing of the
  // red.
  AddCube(Color::Red());
  EXPECT_GT(Draw()->GetPixel(32, 32).r, 0.8f);
}

}  // namespace

namespace {

// Preparing the driver mid-frame sequence must leave no mark: a frame drawn, then the warm-up
// run to its end in small slices, reads back exactly as before; and the next frame is whole.
TEST_F(OffscreenRenderTest, WarmUpDrawsNothingAndFramesAfterItAreUnchanged) {
  AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Background);
  AddFrontLight();
  AddCube(Color::Red());
  // The same target serves the draw, the warm-up and the readbacks, so a stray warm-up draw into
  // it would show in the bytes.
  const RenderTarget target = RenderTarget::Offscreen(32, 32, 0);
  renderer->Render(runtime, target, {});
  // A copy of the bytes, kept to compare with the readback after the warm-up.
  const std::vector<uint8_t> before = renderer->ReadPixels(target)->Pixels();
  int calls = 0;
  while (!renderer->WarmUp(target, 0.0)) ASSERT_LT(++calls, 1000) << "the warm-up never ends";
  EXPECT_GT(calls, 1);  // a zero budget still does one draw a call
  EXPECT_EQ(renderer->ReadPixels(target)->Pixels(), before);
  // Once finished, the warm-up reports so again when called another time.
  EXPECT_TRUE(renderer->WarmUp(target, 1.0));
  EXPECT_EQ(Draw(32, 32)->Pixels(), before);
}

}  // namespace
