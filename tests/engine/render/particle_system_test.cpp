// Particle systems: how many are emitted and when, how they move and die, and that a run
// repeats exactly.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"

using namespace Engine;

namespace {

// Makes effects that emit nothing until a test asks for it, then counts their particles or reads
// their positions. The tests move time in one of two ways: by calling Simulate on the system,
// which leaves the runtime still, or by stepping the runtime, which also brings in play on awake
// and stop actions. Emit adds particles at once and needs no Play, while bursts and rates run only
// after it. Random numbers come from a global state unless a system is given its own seed.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* MakeSystem(bool playOnAwake = false) {
    SceneObject* object = SceneObject::Create("Effect");
    auto* system = object->AddComponent<ParticleSystem>();
    system->Main().playOnAwake = playOnAwake;
    system->Main().startLifetime = MinMax(1.0f);
    // Turns off steady emission, so a count holds just the bursts, rates and Emit calls that the
    // test sets itself.
    system->Emission().rateOverTime = 0.0f;
    return system;
  }
  Runtime runtime;
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndRateEmitsOverTime) {
  ParticleSystem* system = MakeSystem();
  system->Main().duration = 1.0f;
  // Longer than the 1.75 seconds simulated here, so no particle dies and the counts are totals
  // emitted.
  system->Main().startLifetime = MinMax(10.0f);
  system->Emission().bursts = {{0.0f, 5}, {0.5f, 3}};
  system->Emission().rateOverTime = 20.0f;
  system->Play();
  system->Simulate(0.25f);
  // After 0.25 s: the burst of 5 and 20 * 0.25 = 5 from the rate. After 0.75 s the second burst
  // has added 3 and the rate stands at 15.
  EXPECT_EQ(system->ParticleCount(), 5 + 5);
  system->Simulate(0.5f);
  EXPECT_EQ(system->ParticleCount(), 5 + 3 + 15);
  system->Simulate(1.0f);
  // The clock is at 1.75 s, but emission ended with the duration of 1 s, so the rate stops at 20.
  EXPECT_EQ(system->ParticleCount(), 5 + 3 + 20) << "a non-looping system emits one cycle";
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying()) << "its particles still show";
}

TEST_F(ParticleSystemTest, LoopingSystemsBurstAgainEachCycle) {
  ParticleSystem* system = MakeSystem();
  system->Main().looping = true;
  system->Main().duration = 0.5f;
  system->Main().startLifetime = MinMax(10.0f);
  system->Emission().bursts = {{0.0f, 2}};
  system->Play();
  // Cycles begin at 0, 0.5, 1, 1.5, 2 and 2.5, two particles each. Ending at 2.9 keeps clear of
  // 3.0, where rounding of the summed steps would decide whether a seventh has begun.
  for (int i = 0; i < 29; ++i) system->Simulate(0.1f);  // 2.9 seconds: six cycles begun
  EXPECT_EQ(system->ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheFirstBurst) {
  ParticleSystem* system = MakeSystem();
  system->Main().startDelay = 0.3f;
  system->Emission().bursts = {{0.0f, 4}};
  system->Play();
  system->Simulate(0.2f);
  EXPECT_EQ(system->ParticleCount(), 0);
  // The clock reaches 0.4, past the delay of 0.3; burst times count from the end of the delay.
  system->Simulate(0.2f);
  EXPECT_EQ(system->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndFallWithGravity) {
  ParticleSystem* system = MakeSystem();
  system->Main().startSpeed = MinMax(0.0f);
  system->Main().gravityModifier = 1.0f;
  system->Main().simulationSpace = ParticleSpace::World;
  system->Shape().shape = ParticleShape::Point;
  system->Emit(3);
  system->Simulate(0.5f);
  ASSERT_EQ(system->ParticleCount(), 3);
  // The expected fall is 9.81 * 0.5 * 0.5 = 2.4525: one step of 0.5 s first sets the speed to
  // 4.905 and then moves with it for the whole step. Cutting Simulate into smaller steps would
  // bring the result down towards half of that.
  for (const Vector3& position : system->ParticlePositions()) EXPECT_NEAR(position.y, -9.81f * 0.25f, 1e-3f);
  // The particles are now 1.1 s old, past their lifetime of 1. With none left and no emission
  // running, the system no longer counts as playing.
  system->Simulate(0.6f);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    ParticleSystem* system = MakeSystem();
    system->Main().startSpeed = MinMax(0.0f);
    system->Main().simulationSpace = space;
    system->Shape().shape = ParticleShape::Point;
    system->Emit(1);
    // Moved after the particle was emitted, so the two spaces differ: a world particle keeps the
    // old origin, a local one is carried along.
    system->GetNode().SetPosition(Vector3(10, 0, 0));
    system->Simulate(0.1f);
    Vector3 stored = system->ParticlePositions().at(0);
    // Positions are stored in the system's own space, so local ones need the node's transform
    // before they can be compared in the world.
    Vector3 world = space == ParticleSpace::World ? stored : system->GetNode().TransformPoint(stored);
    EXPECT_NEAR(world.x, space == ParticleSpace::World ? 0.0f : 10.0f, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, ShapesEmitWhereTheySay) {
  struct Case {
    ParticleShape shape;
    std::function<bool(const Vector3&)> holds;
  };
  const Case cases[] = {
      {ParticleShape::Hemisphere, [](const Vector3& p) { return p.y >= 0.0f && glm::length(p) <= 2.0f + 1e-3f; }},
      {ParticleShape::Circle, [](const Vector3& p) { return std::abs(glm::length(p) - 2.0f) < 1e-3f && p.y == 0.0f; }},
      {ParticleShape::Cone, [](const Vector3& p) { return p.z == 0.0f && glm::length(p) <= 2.0f + 1e-3f; }},
  };
  for (const Case& c : cases) {
    ParticleSystem* system = MakeSystem();
    system->Main().startSpeed = MinMax(0.0f);
    system->Shape().shape = c.shape;
    system->Shape().radius = 2.0f;
    // No Simulate follows, so the positions are still those of emission and the shape can be
    // checked without any movement in it.
    system->Emit(50);
    for (const Vector3& p : system->ParticlePositions()) ASSERT_TRUE(c.holds(p)) << static_cast<int>(c.shape);
  }
}

TEST_F(ParticleSystemTest, SameGlobalSeedRepeatsTheEffectExactly) {
  auto run = [&] {
    // Reset before the system is made, so that each run draws the same numbers from the start.
    // Systems from earlier runs still exist, but the runtime never steps here, so they take no
    // numbers in between.
    Random::InitState(42);
    ParticleSystem* system = MakeSystem();
    system->Main().startSpeed = MinMax(1.0f, 5.0f);
    system->Shape().shape = ParticleShape::Sphere;
    system->Emission().bursts = {{0.0f, 20}};
    system->Play();
    system->Simulate(0.3f);
    return system->ParticlePositions();
  };
  std::vector<Vector3> first = run();
  EXPECT_EQ(first, run());
  ParticleSystem* fixed = MakeSystem();
  // A system with its own seed does not repeat the run of the global one.
  fixed->SetRandomSeed(5);
  fixed->Emission().bursts = {{0.0f, 20}};
  fixed->Play();
  fixed->Simulate(0.3f);
  EXPECT_NE(first, fixed->ParticlePositions());
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheLivingParticles) {
  ParticleSystem* system = MakeSystem();
  system->Main().looping = true;
  system->Emission().rateOverTime = 100.0f;
  system->Play();
  system->Simulate(0.1f);
  int alive = system->ParticleCount();
  // Without an argument Stop ends only the emission. The living particles are at most 0.2 s old
  // after the next step, well short of their 1 s, so the count must not change.
  system->Stop();
  system->Simulate(0.1f);
  EXPECT_EQ(system->ParticleCount(), alive);
  system->Stop(true);
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndStopActionDestroyRunThroughTheFrameStep) {
  ParticleSystem* system = MakeSystem(true);
  system->Main().stopAction = ParticleStopAction::Destroy;
  system->Main().startLifetime = MinMax(0.2f);
  system->Emission().bursts = {{0.0f, 3}};
  // The Ref turns false when the object is destroyed. After that `system` points at a component
  // that is gone, so only the Ref may be asked.
  Ref<SceneObject> effect(&system->GetSceneObject());
  // Awake play begins in the frame step, not in AddComponent, so the burst and lifetime set above
  // still count for it.
  runtime.Step(1.0f / 60.0f);
  EXPECT_TRUE(effect);
  EXPECT_EQ(system->ParticleCount(), 3);
  runtime.RunSeconds(1.5f);
  EXPECT_FALSE(effect) << "a finished one-shot effect removes its object";
}

TEST_F(ParticleSystemTest, NeverPlayedSystemTakesNoStopAction) {
  ParticleSystem* system = MakeSystem();
  system->Main().stopAction = ParticleStopAction::Destroy;
  Ref<SceneObject> effect(&system->GetSceneObject());
  // A system that has not started looks like a finished one, with no particles and no emission.
  // The stop action must wait for a Play, or the object would vanish within these frames.
  runtime.RunFrames(3);
  EXPECT_TRUE(effect);
}

}  // namespace
