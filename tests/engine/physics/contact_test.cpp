// Contact callbacks: once per new pair, on both sides, with compound bodies, layers, and
// callbacks that tear things down.
#include <cmath>

#include "physics_fixture.h"

namespace PhysicsTesting {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, LandingBallReportsOneContactToEachSide) {
  BoxCollider* floor = Floor();
  auto* floorLog = floor->GetSceneObject().AddComponent<ContactLog>();
  Rigidbody* ball = Ball({0, 2, 0});
  auto* ballLog = ball->GetSceneObject().AddComponent<ContactLog>();
  Frames(150);  // falls, lands and rests on the floor

  ASSERT_EQ(ballLog->collisions.size(), 1u);
  ASSERT_EQ(floorLog->collisions.size(), 1u);
  const Collision& onBall = ballLog->collisions[0];
  EXPECT_EQ(onBall.collider.Get(), floor);
  EXPECT_EQ(onBall.sceneObject.Get(), &floor->GetSceneObject());
  EXPECT_FALSE(onBall.rigidbody) << "the floor is static";
  EXPECT_EQ(onBall.thisCollider.Get(), ball->GetComponent<SphereCollider>());
  EXPECT_NEAR(onBall.Normal().y, 1.0f, 1e-3f) << "from the floor toward the ball";
  EXPECT_NEAR(onBall.Point().y, 0.0f, 0.02f);
  EXPECT_NEAR(onBall.relativeVelocity.y, -std::sqrt(2 * 9.81f * 1.5f), 0.25f) << "the speed it fell 1.5 m to";

  const Collision& onFloor = floorLog->collisions[0];
  EXPECT_EQ(onFloor.collider.Get(), ball->GetComponent<SphereCollider>());
  EXPECT_EQ(onFloor.rigidbody.Get(), ball);
  EXPECT_NEAR(onFloor.Normal().y, -1.0f, 1e-3f);
  EXPECT_EQ(onFloor.relativeVelocity, -onBall.relativeVelocity);
  EXPECT_NEAR(ball->GetNode().Position().y, 0.5f, 0.02f) << "resting on the floor";
}

TEST_F(ContactTest, ColliderOnAChildMovesWithTheBodyAndTellsBothObjects) {
  Floor();
  SceneObject* crate = SceneObject::Create("Crate");
  crate->GetNode().SetPosition({0, 3, 0});
  auto* body = crate->AddComponent<Rigidbody>();
  auto* crateLog = crate->AddComponent<ContactLog>();
  SceneObject* hull = SceneObject::Create("Hull", &crate->GetNode());
  hull->GetNode().SetLocalPosition({0, -1, 0});
  auto* box = hull->AddComponent<BoxCollider>();
  auto* hullLog = hull->AddComponent<ContactLog>();
  Frames(150);

  EXPECT_EQ(box->AttachedRigidbody(), body);
  EXPECT_EQ(World().BodyCount(), 2) << "floor and crate; the hull belongs to the crate";
  EXPECT_NEAR(hull->GetNode().Position().y, 0.5f, 0.02f) << "the hull rests on the floor";
  EXPECT_NEAR(crate->GetNode().Position().y, 1.5f, 0.02f);
  ASSERT_EQ(hullLog->collisions.size(), 1u);
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  EXPECT_EQ(crateLog->collisions[0].thisCollider.Get(), box);
  EXPECT_EQ(hullLog->collisions[0].sceneObject->Name(), "Floor");
}

TEST_F(ContactTest, LayersThatIgnoreEachOtherNeverTouch) {
  struct Case {
    const char* name;
    bool ignoreFromStart;
    bool ignoreOnceResting;
    bool fallsThrough;
    size_t contacts;
  };
  const Case cases[] = {
      {"collide", false, false, false, 1},
      {"ignored from the start", true, false, true, 0},
      {"ignored once resting", false, true, true, 1},
  };
  for (const Case& c : cases) {
    Runtime local;
    BoxCollider* floor = Floor();
    floor->GetSceneObject().SetLayer(9);
    Rigidbody* ball = Ball({0, 1, 0});
    ball->GetSceneObject().SetLayer(8);
    auto* log = ball->GetSceneObject().AddComponent<ContactLog>();
    Physics::IgnoreLayerCollision(8, 9, c.ignoreFromStart);
    local.RunFrames(50, Step);
    if (c.ignoreOnceResting) Physics::IgnoreLayerCollision(9, 8);
    local.RunFrames(100, Step);

    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), c.ignoreFromStart || c.ignoreOnceResting) << c.name;
    EXPECT_EQ(ball->GetNode().Position().y < -1.0f, c.fallsThrough) << c.name;
    EXPECT_EQ(log->collisions.size(), c.contacts) << c.name;
  }
}

/// Turns off the next component on its object when its own object is hit.
class SwitchOffNext : public Component {
 public:
  void OnCollisionEnter(const Collision&) override {
    const auto& components = GetSceneObject().Components();
    for (size_t i = 0; i + 1 < components.size(); ++i)
      if (components[i].get() == this) components[i + 1]->SetEnabled(false);
  }
};

class DestroyOwnObject : public Component {
 public:
  void OnCollisionEnter(const Collision&) override { Destroy(&GetSceneObject()); }
};

class CountCalls : public Component {
 public:
  explicit CountCalls(int& calls) : _calls(calls) {}
  void OnCollisionEnter(const Collision&) override { ++_calls; }

 private:
  int& _calls;
};

TEST_F(ContactTest, ComponentTurnedOffOrDestroyedByAnEarlierCallbackIsNotCalled) {
  auto* floorLog = Floor()->GetSceneObject().AddComponent<ContactLog>();
  Rigidbody* switched = Ball({-3, 1, 0});
  switched->GetSceneObject().AddComponent<SwitchOffNext>();
  auto* switchedLog = switched->GetSceneObject().AddComponent<ContactLog>();
  Rigidbody* bomb = Ball({3, 1, 0});
  bomb->GetSceneObject().AddComponent<DestroyOwnObject>();
  int bombCalls = 0;
  bomb->GetSceneObject().AddComponent<CountCalls>(bombCalls);
  Frames(20);  // both land in the same step

  EXPECT_TRUE(switchedLog->collisions.empty());
  EXPECT_EQ(bombCalls, 0);
  ASSERT_EQ(floorLog->collisions.size(), 2u) << "the floor still hears of both";
  EXPECT_NEAR(floorLog->collisions[0].sceneObject->GetNode().Position().x, -3.0f, 1e-4f)
      << "in the order the colliders were enabled";
  EXPECT_FALSE(floorLog->collisions[1].sceneObject) << "the bomb is gone";
  EXPECT_EQ(World().BodyCount(), 2) << "and so is its body";
}

}  // namespace
}  // namespace PhysicsTesting
