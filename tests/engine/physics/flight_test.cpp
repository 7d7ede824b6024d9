// Bodies in flight: the exact ballistic path, forces, kinematic bodies, and time scale.
#include <cmath>
#include <utility>

#include "physics_fixture.h"

namespace PhysicsTesting {
namespace {

float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  Vector3 ab = b - a;
  float t = glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(a + ab * t - point);
}

/// Adds gravity x (scale - 1) every physics step, as the game's own gravity scale does.
class ExtraGravity : public Component {
 public:
  explicit ExtraGravity(float scale) : _scale(scale) {}
  void FixedUpdate() override {
    GetComponent<Rigidbody>()->AddForce(Physics::Gravity() * (_scale - 1.0f), ForceMode::Acceleration);
  }

 private:
  float _scale;
};

using FlightTest = PhysicsFixture;

TEST_F(FlightTest, WorkedExampleThrowFollowsTheExactParabolaThroughItsTarget) {
  // From the origin to (10, 0, 0) at 45 degrees: w = sqrt(10 * 9.81 / 2), about 7.004.
  const float w = std::sqrt(10.0f * 9.81f * 0.5f);
  const Vector3 launch{w, w, 0.0f};
  const Vector3 gravity{0.0f, -9.81f, 0.0f};
  Rigidbody* ball = Ball(Vec3::Zero, 0.1f);
  ball->SetVelocity(launch);

  Vector3 previous = ball->GetNode().Position();
  float closest = glm::length(previous - Vector3(10, 0, 0));
  for (int step = 1; step <= 90; ++step) {
    Frames(1);
    Vector3 now = ball->GetNode().Position();
    float t = step * Step;
    Vector3 exact = launch * t + 0.5f * gravity * t * t;
    ASSERT_NEAR(glm::length(now - exact), 0.0f, 1e-3f) << "step " << step;
    closest = std::min(closest, DistanceToSegment({10, 0, 0}, previous, now));
    previous = now;
  }
  EXPECT_LT(closest, 0.05f);
  EXPECT_NEAR(ball->Velocity().x, w, 1e-4f);
  EXPECT_NEAR(ball->Velocity().y, w - 9.81f * 90 * Step, 1e-3f);
}

TEST_F(FlightTest, ExtraAccelerationOfOneAndAHalfGravitiesGivesTwoAndAHalfInAll) {
  Rigidbody* ball = Ball({0, 100, 0});
  ball->SetMass(3.0f);  // an acceleration ignores the mass
  ball->GetSceneObject().AddComponent<ExtraGravity>(2.5f);
  Frames(50);
  const float g = 2.5f * 9.81f;
  EXPECT_NEAR(ball->Velocity().y, -g * 1.0f, 1e-3f);
  EXPECT_NEAR(ball->GetNode().Position().y, 100.0f - 0.5f * g * 1.0f, 1e-3f);
}

TEST_F(FlightTest, ForceModesChangeTheVelocityByTheirOwnRules) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, from rest, mass 2, a push of 10 along x
  };
  const Case cases[] = {{ForceMode::Force, 10.0f / 2 * Step},
                        {ForceMode::Impulse, 10.0f / 2},
                        {ForceMode::Acceleration, 10.0f * Step},
                        {ForceMode::VelocityChange, 10.0f}};
  float x = 0.0f;
  for (auto [mode, expected] : cases) {
    Rigidbody* ball = Ball({x += 50.0f, 10, 0});
    ball->SetUseGravity(false);
    ball->SetMass(2.0f);
    Frames(1);
    ball->AddForce({10, 0, 0}, mode);
    Frames(1);
    EXPECT_NEAR(ball->Velocity().x, expected, 1e-5f) << static_cast<int>(mode);
    Frames(1);
    EXPECT_NEAR(ball->Velocity().x, expected, 1e-5f) << "a push lasts one step, mode " << static_cast<int>(mode);
    Destroy(&ball->GetSceneObject());
  }
}

TEST_F(FlightTest, KinematicBodyStaysWhereCodePutsItUntilMadeDynamic) {
  Rigidbody* body = Ball({0, 5, 0});
  body->SetIsKinematic(true);
  body->AddForce({0, 100, 0}, ForceMode::Impulse);
  Frames(50);
  EXPECT_EQ(body->GetNode().Position(), Vector3(0, 5, 0));
  EXPECT_EQ(body->Velocity(), Vec3::Zero);

  body->MovePosition({1, 5, 0});
  Frames(1);
  EXPECT_EQ(body->GetNode().Position(), Vector3(1, 5, 0)) << "the node follows the move after the step";

  Frames(1);
  EXPECT_EQ(body->Velocity(), Vec3::Zero) << "a kinematic body has the velocity of its last move";

  // Knocked off: dynamic again, then an impulse 45 degrees up.
  body->SetIsKinematic(false);
  Vector3 kick = glm::normalize(Vector3(0, 1, 1)) * 50.0f;
  body->AddForce(kick, ForceMode::Impulse);
  EXPECT_EQ(body->Velocity(), kick);
  Frames(1);
  EXPECT_NEAR(body->Velocity().y, kick.y - 9.81f * Step, 1e-4f);
  EXPECT_GT(body->GetNode().Position().z, 0.5f);
}

/// Records the ball's position at each fixed step, with the real time it was taken at.
class PathLog : public Component {
 public:
  void FixedUpdate() override { points.emplace_back(Time::UnscaledTime(), GetNode().Position()); }
  std::vector<std::pair<float, Vector3>> points;
};

std::vector<std::pair<float, Vector3>> ThrowAndLand(float timeScale, float realSeconds) {
  Runtime runtime;
  Time::SetTimeScale(timeScale);
  SceneObject* floor = SceneObject::Create("Floor");
  floor->GetNode().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  SceneObject* ball = SceneObject::Create("Ball");
  ball->GetNode().SetPosition({0, 1, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetVelocity({4, 3, 1});
  body->SetAngularVelocity({0, 0, -8});
  auto* log = ball->AddComponent<PathLog>();
  runtime.RunSeconds(realSeconds, 1.0f / 60.0f);
  return log->points;
}

TEST(TimeScaleTest, QuarterSpeedFollowsTheSamePathPointForPointInFourTimesTheTime) {
  auto normal = ThrowAndLand(1.0f, 2.0f);
  auto slow = ThrowAndLand(0.25f, 8.0f);
  size_t steps = std::min(normal.size(), slow.size());
  ASSERT_GE(steps, 99u);  // two seconds of game time, flight, landing and rolling
  for (size_t i = 0; i < steps; ++i) ASSERT_EQ(normal[i].second, slow[i].second) << "step " << i;
  EXPECT_NEAR(slow[steps - 1].first, 4.0f * normal[steps - 1].first, 5.0f / 60.0f);
}

}  // namespace
}  // namespace PhysicsTesting
