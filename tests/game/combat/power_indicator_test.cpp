// The power bar through the real input path: presses and releases on the touch panel.
#include "content/support/combat_fixture.h"

#include <cmath>

#include "engine/render/ground_cone.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/node_extensions.h"

namespace SkerrowTest {
namespace {

using KestFramework::GameEvent;
using KestFramework::Messenger;
using Skerrow::AimTier;

class PowerIndicatorTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    auto& easy = gameConfig["_enemyConfigs"][0];
    easy["_powerIndicatorOKRange"] = 0.25;
    easy["_powerIndicatorGreatRange"] = 0.2;
    easy["_powerIndicatorPerfectRange"] = 0.1;
    WriteAssets();
    bar = BuildPowerBar(frame);
    rect = bar->GetSceneObject().GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Engine::Vector2(rect->SizeDelta().x, 400.0f));  // H = 400
    runtime.Step(1.0f / 60.0f);
  }

  /// The height of the bar's OK zone, in the bar's units.
  float OkZoneHeight() {
    return frame.canvas->GetNode()
        .Find("PowerBar/OK")
        ->GetSceneObject()
        .GetComponent<Engine::RectTransform>()
        ->SizeDelta()
        .y;
  }

  /// A turn in which the finger goes down, the marker is found at `y` (local, from the bar's
  /// centre) as if the target centre were at 0.5, and the finger lifts.
  void ReleaseAt(float y) {
    Messenger::Broadcast(GameEvent::Player_Turn);
    Press();
    // The target centre is random; shift the marker by as much as the centre is off 0.5.
    KestFramework::NodeExtensions::SetLocalY(*bar->Indicator(), (bar->AimRightPower() - 0.5f) * 400.0f + y);
    Release();
  }

  Content::SceneFrame frame;
  Skerrow::PowerIndicator* bar = nullptr;
  Engine::RectTransform* rect = nullptr;
};

TEST_F(PowerIndicatorTest, TheWorkedExampleOfABarFourHundredHigh) {
  struct Case {
    float y;
    AimTier tier;
    float miss;
  } cases[] = {
      {0.0f, AimTier::Perfect, 0.0f},   // p = 0.5
      {30.0f, AimTier::Great, 0.075f},  // p = 0.575
      {-45.0f, AimTier::OK, -0.1125f},  // p = 0.3875
      {100.0f, AimTier::Miss, 0.25f},   // p = 0.75
  };
  for (const Case& c : cases) {
    recorder.aims.clear();
    ReleaseAt(c.y);
    ASSERT_EQ(recorder.aims.size(), 1u) << c.y;
    EXPECT_EQ(recorder.aims[0].AimTier(), c.tier) << c.y;
    EXPECT_NEAR(recorder.aims[0].Miss(), c.miss, 1e-5f) << c.y;
    // The zones share the turn's centre and are r x H high.
    EXPECT_NEAR(OkZoneHeight(), 100.0f, 1e-3f);
  }
}

// A player aims at the centre: the finger lifts when the marker, swept from the press, stands
// on it. However slow the frames, the grade is that of the moment of the lift: each touch
// reaches the game with its age at the next frame step, as the runners hand it over.
TEST_F(PowerIndicatorTest, AReleaseIsGradedAtItsOwnMomentWhateverTheFrameRate) {
  const double sweep = 400.0 / Skerrow::GameConfig::GetPowerIndicatorSpeed(Skerrow::EnemyType::Easy);
  const Engine::Vector2 finger(120.0f, 900.0f);
  // A finger, or the desktop's Space bar, which presses and releases like one.
  auto press = [&](bool key, float age) {
    if (key)
      Engine::Input::QueueKeyDown(Engine::KeyCode::Space, age);
    else
      Engine::Input::QueuePointer({Engine::PointerPhase::Down, 0, finger, age});
  };
  auto lift = [&](bool key, float age) {
    if (key)
      Engine::Input::QueueKeyUp(Engine::KeyCode::Space, age);
    else
      Engine::Input::QueuePointer({Engine::PointerPhase::Up, 0, finger, age});
  };
  for (bool key : {false, true}) {
    for (double fps : {10.0, 30.0, 60.0}) {
      // The press falls early, midway and late in a frame.
      for (double pressAt : {0.004, 0.05, 0.093}) {
        SCOPED_TRACE(std::string(key ? "Space, " : "finger, ") + std::to_string(fps) + " fps, press at " +
                     std::to_string(pressAt));
        Messenger::Broadcast(GameEvent::Player_Turn);
        // InOutSine from the bottom: the marker reaches the centre c after D * acos(1 - 2c) / pi.
        const double liftAt = pressAt + sweep * std::acos(1.0 - 2.0 * bar->AimRightPower()) / M_PI;
        recorder.aims.clear();
        const double step = 1.0 / fps;
        bool pressed = false, lifted = false;
        for (double now = step; !lifted; now += step) {
          if (!pressed && pressAt <= now) {
            press(key, static_cast<float>(now - pressAt));
            pressed = true;
          }
          if (pressed && liftAt <= now) {
            lift(key, static_cast<float>(now - liftAt));
            lifted = true;
          }
          runtime.Step(static_cast<float>(step));
        }
        ASSERT_EQ(recorder.aims.size(), 1u);
        EXPECT_EQ(recorder.aims[0].AimTier(), AimTier::Perfect);
        EXPECT_NEAR(recorder.aims[0].Miss(), 0.0f, 2e-3f);
      }
    }
  }
}

TEST_F(PowerIndicatorTest, TheBarShowsForATurnAndHidesWhenTheBombHasLanded) {
  EXPECT_FALSE(bar->GetSceneObject().ActiveSelf()) << "hidden until the first turn";
  Messenger::Broadcast(GameEvent::Player_Turn);
  EXPECT_TRUE(bar->GetSceneObject().ActiveSelf());
  const float aim = bar->AimRightPower();
  EXPECT_GE(aim, 0.3f);
  EXPECT_LE(aim, 0.7f);
  for (const char* zone : {"PowerBar/OK", "PowerBar/Great", "PowerBar/Perfect"})
    EXPECT_NEAR(frame.canvas->GetNode()
                    .Find(zone)
                    ->GetSceneObject()
                    .GetComponent<Engine::RectTransform>()
                    ->AnchoredPosition()
                    .y,
                400.0f * aim, 1e-3f);
  EXPECT_FLOAT_EQ(MarkerPower(*bar), 0.0f) << "the marker waits at the bottom";
  runtime.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(MarkerPower(*bar), 0.0f) << "and moves only while the finger is down";
  Press();
  runtime.RunSeconds(0.2f);
  EXPECT_GT(MarkerPower(*bar), 0.0f);
  Release();
  const float frozen = MarkerPower(*bar);
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(MarkerPower(*bar), frozen) << "frozen while the bomb flies";
  EXPECT_TRUE(bar->GetSceneObject().ActiveSelf());
  Messenger::Broadcast(GameEvent::Enemy_Turn);
  EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
}

TEST_F(PowerIndicatorTest, InputOutsideTheTurnIsIgnored) {
  // A press before the turn does not count: its release is ignored.
  Press();
  Messenger::Broadcast(GameEvent::Player_Turn);
  Release();
  EXPECT_TRUE(recorder.aims.empty());
  // A release heard without a press in this turn, likewise.
  Messenger::Broadcast(GameEvent::Input_FireUp);
  EXPECT_TRUE(recorder.aims.empty());
  // One graded release per turn, however many fingers.
  Engine::Input::QueuePointer({Engine::PointerPhase::Down, 1, Engine::Vector2(300.0f, 500.0f)});
  Press();
  Release();
  Engine::Input::QueuePointer({Engine::PointerPhase::Up, 1, Engine::Vector2(300.0f, 500.0f)});
  runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(recorder.aims.size(), 1u);
  EXPECT_EQ(recorder.Count("Input_FireUp"), 4) << "every release reached the bus";
  // After the end of the level nothing is graded.
  Messenger::Broadcast(GameEvent::Game_End, false);
  Press();
  Release();
  EXPECT_EQ(recorder.aims.size(), 1u);
}

TEST_F(PowerIndicatorTest, AfterAKillTheNextEnemysZonesAndSpeedApply) {
  // Level 2 meets Medium, Easy, Hard; after enemy 1 dies the bar uses the Hard zones.
  Skerrow::DataManager::GameProgress().SetLevelIndex(2);
  Messenger::Broadcast(GameEvent::Enemy_Dead, 1);
  Messenger::Broadcast(GameEvent::Player_Turn);
  const float hardOK = gameConfig["_enemyConfigs"][2]["_powerIndicatorOKRange"].get<float>();
  EXPECT_NEAR(OkZoneHeight(), 400.0f * hardOK, 1e-3f);
}

TEST_F(CombatTest, TheAngleIndicatorDrawsItsConeAndOKSectorAndStaysStill) {
  Engine::SceneObject* indicator = Engine::Template("AngleIndicator").Instantiate();
  auto* cone = indicator->GetNode().Find("Cone/Base")->GetSceneObject().GetComponent<Engine::GroundCone>();
  auto* sector = indicator->GetNode().Find("Sector/OK")->GetSceneObject().GetComponent<Engine::GroundCone>();
  EXPECT_NEAR(cone->Angle(), 60.0f, 1e-3f);
  EXPECT_NEAR(sector->GetMaterial()->GetFloat("_Expand"), 30.0f / 360.0f, 1e-6f);
  const Engine::Quaternion needle = indicator->GetNode().Find("Needle")->Rotation();
  runtime.RunSeconds(1.0f);
  EXPECT_EQ(indicator->GetNode().Find("Needle")->Rotation(), needle) << "nothing in the level drives it";
}

}  // namespace
}  // namespace SkerrowTest
