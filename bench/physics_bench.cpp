// One fixed step of 200 dynamic balls over a box floor, through our components and in a raw
// Bullet world set up the same way. The balls drop from up to 2 m and are put back every
// second, so each run mixes free fall, landing and resting contact and nothing falls asleep.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

constexpr int BallCount = 200;
constexpr float BallRadius = 0.25f;
constexpr float StepSeconds = 0.02f;
constexpr int StepsPerDrop = 50;

Engine::Vector3 StartOf(int ball) {
  return {static_cast<float>(ball % 20) - 9.5f, 1.0f + 0.5f * static_cast<float>(ball % 3),
          static_cast<float>(ball / 20) - 4.5f};
}

void BM_Physics_Step200_Engine(benchmark::State& state) {
  using namespace Engine;
  Runtime runtime;
  SceneObject* floor = SceneObject::Create("Floor");
  floor->GetNode().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < BallCount; ++i) {
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetNode().SetPosition(StartOf(i));
    ball->AddComponent<SphereCollider>()->SetRadius(BallRadius);
    balls.push_back(ball->AddComponent<Rigidbody>());
  }
  int step = 0;
  for (auto _ : state) {
    if (step++ % StepsPerDrop == 0)
      for (int i = 0; i < BallCount; ++i) {
        balls[i]->GetNode().SetPositionAndRotation(StartOf(i), IdentityRotation());
        balls[i]->SetVelocity(Vec3::Zero);
        balls[i]->SetAngularVelocity(Vec3::Zero);
      }
    runtime.Step(StepSeconds);  // one frame, one fixed step
  }
  benchmark::DoNotOptimize(balls[0]->GetNode().Position());
}
BENCHMARK(BM_Physics_Step200_Engine);

void BM_Physics_Step200_Bullet(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));

  btBoxShape floorShape(btVector3(20, 0.5f, 20));
  btRigidBody floor(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
  floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  world.addRigidBody(&floor);

  std::vector<std::unique_ptr<btSphereShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> balls;
  for (int i = 0; i < BallCount; ++i) {
    shapes.push_back(std::make_unique<btSphereShape>(BallRadius));
    btVector3 inertia;
    shapes.back()->calculateLocalInertia(1.0f, inertia);
    balls.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shapes.back().get(), inertia)));
    world.addRigidBody(balls.back().get());
  }
  int step = 0;
  for (auto _ : state) {
    if (step++ % StepsPerDrop == 0)
      for (int i = 0; i < BallCount; ++i) {
        Engine::Vector3 start = StartOf(i);
        btTransform pose(btQuaternion::getIdentity(), btVector3(start.x, start.y, start.z));
        balls[i]->setWorldTransform(pose);
        balls[i]->setInterpolationWorldTransform(pose);
        balls[i]->setLinearVelocity(btVector3(0, 0, 0));
        balls[i]->setAngularVelocity(btVector3(0, 0, 0));
        balls[i]->activate(true);
      }
    world.stepSimulation(StepSeconds, 0, StepSeconds);
  }
  benchmark::DoNotOptimize(balls[0]->getWorldTransform().getOrigin());
  for (auto& ball : balls) world.removeRigidBody(ball.get());
  world.removeRigidBody(&floor);
}
BENCHMARK(BM_Physics_Step200_Bullet);

}  // namespace
