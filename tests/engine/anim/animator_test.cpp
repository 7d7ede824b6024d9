/*
 * Triggers move an animator between the states of a controller, and the tests check the current
 * state, its time and the pose that results. The fixture builds the controller with its clips,
 * transitions and blend time before handing it to the animator, and one test swaps in a controller
 * of its own. Frames last 0.01 s, so 10 of them cover the fixture's 0.1 s blend. Poses are
 * compared after a blend is over, except where the blend itself is under test.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/string_hash.h"

namespace AnimTest {
namespace {

/// Idle bobs the body, Attack swings the arm then goes back to idle, Dead lays the body down.
class Animated : public Character {
 protected:
  // Idle and Dead key only the body and Attack only the arm, so a test can tell from the arm
  // whether Attack still has a hold on the pose.
  Animated() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop);
    idle->SetCurve("Body", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 0.1f));
    auto dead = std::make_shared<AnimationClip>("Dead", 0.5f);
    dead->SetCurve("Body", AnimatedProperty::RotationX, AnimationCurve::Linear(0, 0, 0.5f, 90));
    auto controller = std::make_shared<AnimatorController>();
    // Idle has to be added first: the tests expect to start in it without firing a trigger.
    controller->AddState({"Idle", idle})
        .AddState({"Attack", Swing("Attack", 0.5f, -120.0f, WrapMode::Once), 1.0f, "Idle"})
        .AddState({"Dead", dead})
        .AddTrigger("Idle", "Idle")
        .AddTrigger("Attack", "Attack")
        .AddTrigger("Dead", "Dead")
        .SetTransitionDuration(0.1f);
    animator = model->AddComponent<Animator>();
    animator->SetController(controller);
  }
  Animator* animator = nullptr;
};

TEST_F(Animated, ATriggerPlaysItsClipAndThenMovesOn) {
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle")) << "the first state is the default";
  EXPECT_TRUE(animator->SetTrigger(Animator::StringToHash("Attack")));
  // No frame runs between the trigger and this check: the state changes inside SetTrigger.
  EXPECT_TRUE(animator->IsInState("Attack"));
  Frames(15);  // past the blend: the clip's own pose, 0.15 s in
  // The swing peaks at 0.25 s, so at 0.15 s it has covered 0.15 / 0.25 of -120, which is -72.
  EXPECT_NEAR(ArmAngle(), -72.0f, 1e-2);
  Frames(10);
  EXPECT_NEAR(ArmAngle(), -120.0f, 1e-2);
  // 51 frames since the trigger, one past the clip's 0.5 s, so rounding cannot leave it in Attack.
  Frames(26);
  EXPECT_TRUE(animator->IsInState("Idle")) << "an attack ends in idle";
  // 0.2 s outlasts the 0.1 s blend, so nothing of the attack is left in the pose.
  Frames(20);
  EXPECT_NEAR(ArmAngle(), 0.0f, 1e-3) << "idle does not key the arm: it is back at rest";

  animator->SetTrigger("Dead");
  // One second is twice the length of Dead, enough to show that the state neither ends nor wraps.
  Frames(100);
  EXPECT_TRUE(animator->IsInState("Dead")) << "a state without a next one holds its end";
  EXPECT_NEAR(body->GetNode().LocalEulerAngles().x, 90.0f, 1e-2);
}

TEST_F(Animated, ANewStateBlendsInFromThePoseBeforeIt) {
  animator->SetController(nullptr);
  auto controller = std::make_shared<AnimatorController>();
  auto up = std::make_shared<AnimationClip>("Up", 1.0f, WrapMode::ClampForever);
  // Both clips hold a constant height, so the height measured below depends on the blend weight
  // alone.
  up->SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Constant(1.0f));
  auto down = std::make_shared<AnimationClip>("Down", 1.0f, WrapMode::ClampForever);
  down->SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Constant(-1.0f));
  controller->AddState({"Up", up}).AddState({"Down", down}).AddTrigger("Down", "Down").SetTransitionDuration(0.2f);
  animator->SetController(controller);
  Frames(1);
  EXPECT_EQ(model->GetNode().LocalPosition().y, 1.0f) << "no blend into the first state";
  animator->SetTrigger("Down");
  // 0.1 s of a 0.2 s blend weighs both poses by half: 0.5 * 1 + 0.5 * -1 = 0.
  Frames(10);
  EXPECT_NEAR(model->GetNode().LocalPosition().y, 0.0f, 1e-4) << "halfway through the blend";
  Frames(10);
  EXPECT_EQ(model->GetNode().LocalPosition().y, -1.0f);
}

TEST_F(Animated, RetriggeringALoopGoesOnWhileAnythingElseStartsOver) {
  animator->SetTrigger("Idle");
  Frames(30);
  animator->SetTrigger("Idle");
  // Idle was 0.3 s in when it was triggered again, and a restart would read 0.
  EXPECT_NEAR(animator->StateTime(), 0.3f, 1e-4);
  animator->SetTrigger("Attack");
  Frames(10);
  animator->SetTrigger("Attack");
  EXPECT_EQ(animator->StateTime(), 0.0f);
}

TEST_F(Animated, UnknownTriggersChangeNothingAndHashesAreTheEngines) {
  Frames(5);
  EXPECT_FALSE(animator->SetTrigger("Fly"));
  EXPECT_TRUE(animator->IsInState("Idle"));
  // The two functions must agree, or a hash made with one would not match a trigger looked up with
  // the other.
  EXPECT_EQ(Animator::StringToHash("Run"), StringToHash("Run"));
  EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("Idle"));
  EXPECT_FALSE(animator->Play("Fly"));
}

TEST_F(Animated, AnInactiveCharacterDoesNotAnimate) {
  root->SetActive(false);
  animator->SetTrigger("Attack");
  Frames(20);
  EXPECT_EQ(animator->StateTime(), 0.0f);
  root->SetActive(true);
  Frames(20);
  // Only the 20 frames after the reactivation count; with the 20 inactive ones it would be 0.4.
  EXPECT_NEAR(animator->StateTime(), 0.2f, 1e-4);
}

}  // namespace
}  // namespace AnimTest
