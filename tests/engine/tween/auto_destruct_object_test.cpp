// AutoDestructObject: a real-time timer that removes or hides its object.
#include "framework/utils/auto_destruct_object.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "tween_fixture.h"

using namespace Engine;
using KestFramework::AutoDestructObject;
using TweenTesting::CaseName;
using TweenTesting::Frame;
using TweenTesting::TweenFixture;

namespace {

struct AutoDestructCase {
  const char* name;
  bool deactiveOnly;
  float timeScale;
};

class AutoDestructTest : public TweenFixture, public ::testing::WithParamInterface<AutoDestructCase> {};

TEST_P(AutoDestructTest, ActsAfterItsDelayInRealTime) {
  const AutoDestructCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  SceneObject* object = SceneObject::Create("Enemy");
  Ref<SceneObject> ref(object);
  object->AddComponent<AutoDestructObject>()->Construct(2.0f, c.deactiveOnly);
  Run(2.0f - Frame);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(object->ActiveSelf());
  Run(Frame);
  if (c.deactiveOnly) {
    ASSERT_TRUE(ref);
    EXPECT_FALSE(object->ActiveSelf());
  } else {
    EXPECT_FALSE(ref);
  }
}

INSTANTIATE_TEST_SUITE_P(AutoDestruct, AutoDestructTest,
                         ::testing::Values(AutoDestructCase{"DestroysInSlowMotion", false, 0.1f},
                                           AutoDestructCase{"DeactivatesInSlowMotion", true, 0.1f},
                                           AutoDestructCase{"DestroysAtFullSpeed", false, 1.0f}),
                         CaseName<AutoDestructCase>);

TEST_F(TweenFixture, DisablingHoldsTheTimerAndEnablingStartsTheWholeDelayAgain) {
  SceneObject* object = SceneObject::Create("Enemy");
  Ref<SceneObject> ref(object);
  auto* destruct = object->AddComponent<AutoDestructObject>();
  destruct->Construct(2.0f, false);
  Run(1.5f);
  destruct->SetEnabled(false);
  Run(5.0f);
  ASSERT_TRUE(ref);
  destruct->SetEnabled(true);
  Run(2.0f - Frame);
  ASSERT_TRUE(ref);
  Run(Frame);
  EXPECT_FALSE(ref);
}

TEST_F(TweenFixture, DestroyedEarlyItLeavesNoTimerBehind) {
  SceneObject* object = SceneObject::Create("Enemy");
  object->AddComponent<AutoDestructObject>()->Construct(2.0f, true);
  Run(0.5f);
  Destroy(object);
  Run(Frame);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
  Run(2.0f);
}

}  // namespace
