// Materials shared and owned, cameras' projections, trails, curves, and the render world's
// view of what is active.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground_cone.h"
#include "engine/render/keyed_curve.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"

using namespace Engine;

namespace {

// Exercises components through their public calls and reads the state straight back, without
// drawing a frame. gtest builds a new fixture for each TEST_F, so each of those tests starts with
// its own Runtime and a 1080 by 1920 screen, which puts the screen centre at (540, 960). Changes
// of material, depth or active state show at once, while trail points and destroyed objects are
// checked only after the runtime has stepped. The curve test at the end needs neither runtime nor
// screen.
class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1080, 1920); }
  Runtime runtime;
};

TEST_F(ComponentsTest, GetMaterialMakesOneOwnCopyAndLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>(ShaderKind::Lit, "Skin");
  shared->SetFloat("_Expand", 0.5f);
  auto* body = SceneObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  auto* other = SceneObject::Create("Other")->AddComponent<MeshRenderer>();
  body->SetSharedMaterial(shared);
  other->SetSharedMaterial(shared);
  // The first GetMaterial after a shared material was set clones it, values included, and puts the
  // clone in its place on this renderer alone. Reading through GetSharedMaterial makes no clone,
  // which is why `other` still reports the original below.
  MaterialPtr own = body->GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Skin (Instance)");
  EXPECT_FLOAT_EQ(own->GetFloat("_Expand"), 0.5f);
  own->SetColor(Color::Red());
  EXPECT_EQ(body->GetMaterial(), own) << "the copy is made once";
  EXPECT_EQ(body->GetSharedMaterial(), own) << "and is what the body draws with";
  EXPECT_EQ(shared->GetColor(), Color::White());
  EXPECT_EQ(other->GetSharedMaterial(), shared);
  // Setting a shared material drops the renderer's own copy. The test still holds `own`, so the
  // old copy stays alive and the next one cannot turn up at the same address and pass for it.
  body->SetSharedMaterial(shared);
  EXPECT_FALSE(body->HasOwnMaterial());
  EXPECT_NE(body->GetMaterial(), own) << "sharing again, a later copy is a new one";
  EXPECT_EQ(MeshRenderer::DefaultMaterial()->GetColor(), Color::White());
}

TEST_F(ComponentsTest, GroundConeAngleIsExpandTimes360OnItsOwnMaterial) {
  auto* cone = SceneObject::Create("Cone")->AddComponent<GroundCone>();
  EXPECT_FLOAT_EQ(cone->Angle(), 60.0f);
  cone->SetAngle(30.0f);
  // The angle is stored as a fraction of a full turn, here 30 / 360 = 0.0833. It goes to the
  // cone's own copy, so the default material keeps 60 / 360 = 0.1667 for other cones.
  EXPECT_FLOAT_EQ(cone->GetSharedMaterial()->GetFloat("_Expand"), 30.0f / 360.0f);
  EXPECT_FLOAT_EQ(GroundCone::DefaultMaterial()->GetFloat("_Expand"), 60.0f / 360.0f);
}

TEST_F(ComponentsTest, CameraProjectsAheadToTheCentreAndRightToTheRight) {
  SceneObject* object = SceneObject::Create("Camera");
  object->GetNode().SetPosition(Vector3(0, 2, -10));
  auto* camera = object->AddComponent<Camera>();
  Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 2, 0));
  EXPECT_NEAR(centre.x, 540.0f, 0.5f);
  EXPECT_NEAR(centre.y, 960.0f, 0.5f);
  // z carries the distance ahead of the camera, not a depth buffer value: from z = -10 to z = 0 is
  // 10.
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint(Vector3(1, 2, 0)).x, 540.0f);
  EXPECT_GT(camera->WorldToScreenPoint(Vector3(0, 3, 0)).y, 960.0f);
  // 60 degrees tall: a point tan(30) * distance above the axis sits on the top edge.
  EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0, 2 + std::tan(30.0f * Deg2Rad) * 10.0f, 0)).y, 1920.0f, 0.5f);
  Ray ray = camera->ScreenPointToRay(Vector2(540.0f, 960.0f));
  EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f);
  // A round trip: the ray through the bottom right corner, followed for 10 units, must project
  // back to the right edge. This ties the two conversions to the same projection.
  Vector3 corner = camera->ScreenPointToRay(Vector2(1080.0f, 0.0f)).GetPoint(10.0f);
  EXPECT_NEAR(camera->WorldToScreenPoint(corner).x, 1080.0f, 1.0f);
}

TEST_F(ComponentsTest, MainCameraIsTheActiveOneOfLowestDepth) {
  auto* back = SceneObject::Create("Back")->AddComponent<Camera>();
  auto* front = SceneObject::Create("Front")->AddComponent<Camera>();
  back->SetDepth(1.0f);
  EXPECT_EQ(Camera::Main(), front);
  // An inactive camera is passed over although it still exists, so the deeper one takes its place.
  front->GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), back);
  Destroy(&back->GetSceneObject());
  // Destroy takes effect when the runtime steps. The front camera is still inactive then, so no
  // candidate is left and Main gives null.
  runtime.Step(0.01f);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(ComponentsTest, RenderWorldHoldsOnlyActiveEnabledRenderables) {
  auto* renderer = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
  auto count = [&] { return RenderWorld::Current().Renderables().size(); };
  EXPECT_EQ(count(), 1u);
  renderer->SetEnabled(false);
  EXPECT_EQ(count(), 0u);
  renderer->SetEnabled(true);
  renderer->GetSceneObject().SetActive(false);
  EXPECT_EQ(count(), 0u);
  // Made active again first, so that the final zero comes from the destruction and not from the
  // object being hidden.
  renderer->GetSceneObject().SetActive(true);
  Destroy(&renderer->GetSceneObject());
  runtime.Step(0.01f);
  EXPECT_EQ(count(), 0u);
}

TEST_F(ComponentsTest, TrailKeepsRecentPointsAndStartsAfreshWhenShownAgain) {
  SceneObject* bomb = SceneObject::Create("Bomb");
  auto* trail = bomb->AddComponent<TrailRenderer>();
  trail->SetLifetime(1.0f);
  trail->SetMinVertexDistance(0.5f);
  runtime.Step(0.1f);
  EXPECT_EQ(trail->PositionCount(), 1);
  bomb->GetNode().SetPosition(Vector3(0.2f, 0, 0));
  runtime.Step(0.1f);
  EXPECT_EQ(trail->PositionCount(), 1) << "closer than the minimum distance";
  // Each move is at least the minimum 0.5 from the last kept point, so four steps add four points
  // to the first.
  for (int i = 1; i <= 4; ++i) {
    bomb->GetNode().SetPosition(Vector3(static_cast<float>(i), 0, 0));
    runtime.Step(0.1f);
  }
  EXPECT_EQ(trail->PositionCount(), 5);
  // At the end of this run the five points are about 1.35, 1.15, 1.05, 0.95 and 0.85 seconds old.
  // With a lifetime of 1 the last two remain.
  runtime.RunSeconds(0.85f);
  EXPECT_EQ(trail->PositionCount(), 2) << "points older than the lifetime are gone";
  runtime.RunSeconds(0.5f);
  EXPECT_EQ(trail->PositionCount(), 1) << "at rest only the point it rests on is left";
  bomb->GetNode().SetPosition(Vector3(9, 0, 0));
  runtime.Step(0.1f);
  bomb->SetActive(false);
  bomb->SetActive(true);
  EXPECT_EQ(trail->PositionCount(), 0) << "shown again, it does not reach back to where it was hidden";
}

TEST(KeyedCurveTest, BlendsBetweenKeysGivenInAnyOrderAndClampsOutside) {
  // The keys come unsorted; in time order they are (0, 2), (0.5, 1), (1, 0). Time 0.25 is halfway
  // between the first two and gives 1.5, and 0.75 gives 0.5. Before the first key and after the
  // last, the end values hold.
  FloatCurve curve({{1.0f, 0.0f}, {0.0f, 2.0f}, {0.5f, 1.0f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
  ColorGradient fade(Color::White(), Color::White().WithAlpha(0.0f));
  EXPECT_FLOAT_EQ(fade.Evaluate(0.5f).a, 0.5f);
  EXPECT_FLOAT_EQ(FloatCurve(3.0f).Evaluate(0.7f), 3.0f);
}

}  // namespace
