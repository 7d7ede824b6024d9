/*
 * Checks how templates are cloned into a scene and how the children and components of an object
 * are switched off or removed. SetUp registers a template with a known placement and gives the
 * parent a different position, rotation and scale, so that world, local and summed placements can
 * be told apart. The cloned component records its position on waking, which shows whether
 * placement came first. The same component writes its shutdown callbacks to a shared log, whose
 * order the tests on children compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/utils/scene_object_extensions.h"

using namespace Engine;
using KestFramework::SceneObjectExtensions;

namespace {

// Global so that the component callbacks can reach it; it outlives a single test, hence the clear
// in SetUp.
std::vector<std::string> g_log;

// Remembers where its object stood when it woke.
class Placement : public Component {
 public:
  void Awake() override { awakePosition = GetNode().Position(); }
  void OnDisable() override { g_log.push_back(GetSceneObject().Name() + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(GetSceneObject().Name() + ".OnDestroy"); }
  // No test places an object here, so a clone whose Awake did not run fails the comparison.
  Vector3 awakePosition{-99.0f};
};
class Marker : public Component {};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

const Vector3 kTemplatePosition(1, 2, 3);
const Vector3 kTemplateEuler(0, 30, 0);
const Vector3 kTemplateScale(2, 2, 2);

class SceneObjectExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    Registry::RegisterTemplate("Test.Crate", [] {
      SceneObject* root = SceneObject::Create("Crate");
      root->GetNode().SetLocalPosition(kTemplatePosition);
      root->GetNode().SetLocalEulerAngles(kTemplateEuler);
      root->GetNode().SetLocalScale(kTemplateScale);
      root->AddComponent<Placement>();
      return root;
    });
    // Position, rotation and scale all differ from identity, so a helper that ignores or wrongly
    // applies one of them gives a visibly different placement.
    parent->GetNode().SetPosition(Vector3(10, 0, 0));
    parent->GetNode().SetEulerAngles(Vector3(0, 45, 0));
    parent->GetNode().SetLocalScale(Vector3(3, 3, 3));
  }

  Runtime runtime;
  // Constructed before SetUp registers the template, so the name has to be resolved when a clone
  // is made, not here.
  Template crate{"Test.Crate"};
  SceneObject* parent = SceneObject::Create("Parent");
};

TEST_F(SceneObjectExtensionsTest, CreateKeepsTheWorldOrTheLocalPlacementUnderTheParent) {
  // Keeping the world placement means the local values absorb the parent's: for a world scale of 2
  // under a parent scaled by 3, the local scale becomes 2/3.
  Node& world = SceneObjectExtensions::Create(crate, &parent->GetNode(), true)->GetNode();
  EXPECT_EQ(world.Parent(), &parent->GetNode());
  ExpectNear(world.Position(), kTemplatePosition, "worldPositionStays: world position");
  ExpectNear(world.LossyScale(), kTemplateScale, "worldPositionStays: world scale");

  // Here the template's numbers become the local values unchanged, so the parent's placement does
  // alter where the clone stands in the world.
  Node& local = SceneObjectExtensions::Create(crate, &parent->GetNode(), false)->GetNode();
  ExpectNear(local.LocalPosition(), kTemplatePosition, "local position");
  ExpectNear(local.LocalScale(), kTemplateScale, "local scale");
  ExpectNear(local.LocalEulerAngles(), kTemplateEuler, "local rotation");

  Node& root = SceneObjectExtensions::Create(crate, nullptr, true)->GetNode();
  EXPECT_EQ(root.Parent(), nullptr);
  ExpectNear(root.Position(), kTemplatePosition, "at the scene root");
}

TEST_F(SceneObjectExtensionsTest, CreateAtAPositionIsPlacedBeforeItWakes) {
  SceneObject* clone = SceneObjectExtensions::Create(crate, Vector3(5, 6, 7));
  EXPECT_EQ(clone->GetNode().Parent(), nullptr);
  ExpectNear(clone->GetNode().Position(), Vector3(5, 6, 7), "position");
  // The template's yaw of 30 is dropped: this overload takes over the scale but starts from the
  // identity rotation.
  EXPECT_NEAR(std::abs(glm::dot(clone->GetNode().Rotation(), IdentityRotation())), 1.0f, 1e-6f);
  ExpectNear(clone->GetNode().LocalScale(), kTemplateScale, "scale stays the template's");
  ExpectNear(clone->GetComponent<Placement>()->awakePosition, Vector3(5, 6, 7), "Awake saw the final position");
}

TEST_F(SceneObjectExtensionsTest, CreateRelativeAddsTheParentsPlacementWithoutParenting) {
  Node& relative = SceneObjectExtensions::CreateRelative(crate, &parent->GetNode())->GetNode();
  EXPECT_EQ(relative.Parent(), nullptr);
  // A plain sum, (10, 0, 0) + (1, 2, 3); the parent's yaw and its scale of 3 do not act on the
  // template position. The angles add up the same way, 45 + 30 = 75.
  ExpectNear(relative.Position(), Vector3(11, 2, 3), "parent position + template position");
  ExpectNear(relative.EulerAngles(), Vector3(0, 75, 0), "parent Euler angles + template Euler angles");

  Node& alone = SceneObjectExtensions::CreateRelative(crate, nullptr)->GetNode();
  ExpectNear(alone.Position(), kTemplatePosition, "without parent");
  ExpectNear(alone.EulerAngles(), kTemplateEuler, "without parent");
}

TEST_F(SceneObjectExtensionsTest, CreateRelativeLocalPutsTheTemplatePlacementUnderTheParent) {
  SceneObject* clone = SceneObjectExtensions::CreateRelativeLocal(crate, &parent->GetNode());
  Node& node = clone->GetNode();
  EXPECT_EQ(node.Parent(), &parent->GetNode());
  ExpectNear(node.LocalPosition(), kTemplatePosition, "local position");
  ExpectNear(node.LocalScale(), kTemplateScale, "local scale");
  // The recorded position is compared with the final world position, so the clone must already
  // hang under its parent when Awake runs.
  ExpectNear(clone->GetComponent<Placement>()->awakePosition, node.Position(), "placed before Awake");
}

TEST_F(SceneObjectExtensionsTest, ChildrenAreWorkedOnFromTheLastToTheFirst) {
  for (const char* name : {"C0", "C1", "C2"}) SceneObject::Create(name, &parent->GetNode())->AddComponent<Placement>();

  SceneObjectExtensions::SetActiveChildren(*parent, false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"C2.OnDisable", "C1.OnDisable", "C0.OnDisable"}));
  // Switching the children on again lets the destruction below log OnDisable a second time.
  SceneObjectExtensions::SetActiveChildren(*parent, true);

  g_log.clear();
  SceneObjectExtensions::DestroyChildren(*parent);
  EXPECT_TRUE(g_log.empty()) << "at the end of the frame";
  // DestroyChildren only marks the children; the callbacks run during this step, in pairs per
  // child and again from the last child.
  runtime.Step(1.0f / 60);
  EXPECT_EQ(g_log, (std::vector<std::string>{"C2.OnDisable", "C2.OnDestroy", "C1.OnDisable", "C1.OnDestroy",
                                             "C0.OnDisable", "C0.OnDestroy"}));
  EXPECT_EQ(parent->GetNode().ChildCount(), 0);

  for (const char* name : {"D0", "D1"}) SceneObject::Create(name, &parent->GetNode())->AddComponent<Placement>();
  g_log.clear();
  // No step follows, because the immediate variant has to finish its callbacks and detach the
  // children before it returns.
  SceneObjectExtensions::DestroyChildrenImmediate(*parent);
  EXPECT_EQ(g_log, (std::vector<std::string>{"D1.OnDisable", "D1.OnDestroy", "D0.OnDisable", "D0.OnDestroy"}));
  EXPECT_EQ(parent->GetNode().ChildCount(), 0);
}

TEST_F(SceneObjectExtensionsTest, RemoveComponentTakesTheFirstOfItsType) {
  Marker* first = parent->AddComponent<Marker>();
  Marker* second = parent->AddComponent<Marker>();
  SceneObjectExtensions::RemoveComponent<Marker>(*parent);
  SceneObjectExtensions::RemoveComponent<Placement>(*parent);  // none there: nothing happens
  // The step lets a deferred removal finish before the remaining components are compared.
  runtime.Step(1.0f / 60);
  EXPECT_EQ(parent->GetComponents<Marker>(), std::vector<Marker*>{second});
  (void)first;
}

}  // namespace
