/*
 * Checks the node helpers for placement, scale, rotation and child order on a parent with one
 * child. The fixture builds that pair anew for each test, and a test gives the parent its own
 * placement where local and world results have to differ. Within a test the calls build on one
 * another, so an expected vector often holds axes left by earlier calls, and reordering the calls
 * changes the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/utils/node_extensions.h"

using namespace Engine;
using KestFramework::NodeExtensions;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}
// A quaternion and its negation describe the same rotation, so the dot product may come out as 1
// or -1; taking its absolute value accepts both.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, const char* what) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f) << what;
}

class NodeExtensionsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: the runtime exists before the objects are
  // created, and the parent before the child that is attached to it.
  Runtime runtime;
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* child = SceneObject::Create("Child", &parent->GetNode());
  Node& node = child->GetNode();
};

TEST_F(NodeExtensionsTest, CoordinateSettersChangeOnlyTheirAxes) {
  parent->GetNode().SetPosition(Vector3(10, 20, 30));
  node.SetLocalPosition(Vector3(1, 2, 3));
  // The world position is (11, 22, 33) here, so a world y of 5 under a parent at y 20 means a
  // local y of -15.
  NodeExtensions::SetY(node, 5);
  ExpectNear(node.Position(), Vector3(11, 5, 33), "SetY works in world space");
  NodeExtensions::SetLocalY(node, 7);
  ExpectNear(node.LocalPosition(), Vector3(1, 7, 3), "SetLocalY");
  NodeExtensions::SetLocalXYZ(node, 4, 5, 6);
  ExpectNear(node.LocalPosition(), Vector3(4, 5, 6), "SetLocalXYZ");
  NodeExtensions::TranslateXZ(node, 1, -1);
  ExpectNear(node.Position(), Vector3(15, 25, 35), "TranslateXZ");

  node.SetLocalScale(Vector3(1, 5, 1));
  NodeExtensions::SetScaleXZ(node, 2, 3);
  ExpectNear(node.LocalScale(), Vector3(2, 5, 3), "SetScaleXZ");
  NodeExtensions::SetScaleXY(node, 4);
  ExpectNear(node.LocalScale(), Vector3(4, 4, 3), "SetScaleXY");
  // Starting from (4, 4, 3), the flip gives (-4, 4, -3) and halving gives (-2, 2, -1.5).
  NodeExtensions::FlipXZ(node);
  NodeExtensions::ScaleByXYZ(node, 0.5f);
  ExpectNear(node.LocalScale(), Vector3(-2, 2, -1.5f), "FlipXZ then ScaleByXYZ");
  NodeExtensions::FlipPostive(node);
  ExpectNear(node.LocalScale(), Vector3(2, 2, 1.5f), "FlipPostive");
}

TEST_F(NodeExtensionsTest, SetGlobalScaleCompensatesForTheParents) {
  parent->GetNode().SetLocalScale(Vector3(2, 2, 2));
  NodeExtensions::SetGlobalScale(node, Vector3(1, 1, 1));
  ExpectNear(node.LocalScale(), Vector3(0.5f, 0.5f, 0.5f), "under (2, 2, 2)");
  ExpectNear(node.LossyScale(), Vector3(1, 1, 1), "world scale");

  parent->GetNode().SetLocalScale(Vector3(4, 0, 1));
  // The local scale is the wanted world scale divided by the parent's: 2 / 4 = 0.5 and 4 / 1 = 4,
  // while y would divide 3 by 0.
  NodeExtensions::SetGlobalScale(node, Vector3(2, 3, 4));
  ExpectNear(node.LocalScale(), Vector3(0.5f, 1, 4), "a flattened axis keeps 1 rather than a NaN");
}

TEST_F(NodeExtensionsTest, RotationsTurnAboutTheNodesOwnAxes) {
  const Vector3 start(30, 40, 0);
  struct Case {
    const char* what;
    void (*rotate)(Node&, float);
    Vector3 axis;
  };
  const Case cases[] = {
      {"RotateAroundX", NodeExtensions::RotateAroundX, Vec3::Right},
      {"RotateAroundY", NodeExtensions::RotateAroundY, Vec3::Up},
      {"RotateAroundZ", NodeExtensions::RotateAroundZ, Vec3::Forward},
  };
  for (const Case& c : cases) {
    node.SetLocalEulerAngles(start);
    c.rotate(node, 90);
    // Multiplying the extra turn on the right applies it about the node's own axes. The tilted
    // start matters, because from identity a turn about the parent's axes would give the same
    // result.
    ExpectSameRotation(node.LocalRotation(), Euler(start) * AngleAxis(90, c.axis), c.what);
  }

  parent->GetNode().SetEulerAngles(Vector3(0, 90, 0));
  // The loop left the node tilted, yet the whole world rotation is expected to be (0, 45, 0): x
  // and z are reset, unlike with SetRotationZ below.
  NodeExtensions::SetRotationY(node, 45);
  ExpectSameRotation(node.Rotation(), Euler(0, 45, 0), "SetRotationY is the world rotation");
  node.SetEulerAngles(Vector3(10, 20, 30));
  NodeExtensions::SetRotationZ(node, 50);
  ExpectNear(node.EulerAngles(), Vector3(10, 20, 50), "SetRotationZ keeps x and y");
}

TEST_F(NodeExtensionsTest, ChildrenAreSortedAndWalkedInSiblingOrder) {
  for (const char* name : {"Gull", "Anchor", "Mast"}) SceneObject::Create(name, &node);
  NodeExtensions::SortAlphabetically(node);
  std::vector<std::string> names;
  for (Node* c : NodeExtensions::GetChildren(node)) names.push_back(c->GetSceneObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Anchor", "Gull", "Mast"}));

  names.clear();
  // The walk starts with the given node itself and visits a parent before its children.
  NodeExtensions::RecursiveAction(parent->GetNode(), [&](Node& n) { names.push_back(n.GetSceneObject().Name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Parent", "Child", "Anchor", "Gull", "Mast"}));
}

}  // namespace
