// The settings menu on the HUD, tapped through the input path: the fold and unfold, switches
// that are only clickable once unfolded, faces that follow the saved switches, and the saved
// switches reaching audio and haptics.
#include <functional>

#include "content/settings/settings_hud.h"
#include "content/support/settings_fixture.h"
#include "engine/haptics/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_helper.h"
#include "game/flow/game_master.h"
#include "game/ui/button_toggle.h"
#include "game/ui/toggle_settings.h"

namespace SettingsTest {
namespace {

using KestFramework::KestData;

class SettingsMenuTest : public SettingsFixture {
 protected:
  /// The HUD's buttons, started (the menu folds itself at its first frame).
  void Build() {
    hud = Content::SettingsHud::Build(*canvas);
    runtime.Step(Frame);
  }
  std::vector<Skerrow::ButtonToggle*> Switches() const {
    return {hud.sound, hud.music, hud.vibration, hud.leftHanded, hud.reducedMotion};
  }
  static float Y(const Engine::Component& part) {
    return Engine::RectTransform::Of(part.GetSceneObject())->AnchoredPosition().y;
  }
  bool AllShown() const {
    for (auto* toggle : Switches())
      if (!toggle->GetSceneObject().ActiveSelf()) return false;
    return true;
  }
  bool NoneShown() const {
    for (auto* toggle : Switches())
      if (toggle->GetSceneObject().ActiveSelf()) return false;
    return true;
  }
  bool AnyClickable() const {
    for (auto* toggle : Switches())
      if (toggle->GetComponent<Engine::Button>()->IsInteractable()) return true;
    return false;
  }
  static bool ShowsOn(Skerrow::ButtonToggle& toggle) {
    return toggle.SprOn() && toggle.GetImage()->GetSprite() == toggle.SprOn();
  }

  Content::SettingsHudParts hud;
};

TEST_F(SettingsMenuTest, StartsFoldedUnfoldsOnATapAndTakesClicksOnlyOnArrival) {
  hud = Content::SettingsHud::Build(*canvas);
  std::vector<float> places;
  for (auto* toggle : Switches()) places.push_back(Y(*toggle));
  runtime.Step(Frame);
  const float folded = Y(*hud.settings);
  EXPECT_TRUE(NoneShown());
  EXPECT_FALSE(AnyClickable());
  for (auto* toggle : Switches()) EXPECT_FLOAT_EQ(Y(*toggle), folded) << "folded onto the settings button";

  Tap(*Engine::RectTransform::Of(hud.settings->GetSceneObject()));
  EXPECT_TRUE(AllShown()) << "the switches show as the unfold begins";
  EXPECT_FALSE(AnyClickable()) << "not clickable while they move";
  // Half way out, a tap that reaches a moving switch changes nothing (the last one, drawn
  // over the others it passes).
  RunFor(Content::SettingsHud::FoldDuration * 0.5f);
  Engine::RectTransform& moving = *Engine::RectTransform::Of(hud.reducedMotion->GetSceneObject());
  ASSERT_TRUE(Skerrow::ScreenReading::TopmostAt(Skerrow::ScreenReading::PixelOf(moving), moving.GetSceneObject()));
  Tap(moving);
  EXPECT_FALSE(Skerrow::DataManager::GameSettings().ReducedMotion().Data());
  EXPECT_TRUE(hud.settings->IsMoving());

  RunFor(Content::SettingsHud::FoldDuration * 0.5f);
  EXPECT_TRUE(AnyClickable());
  EXPECT_FALSE(hud.settings->IsMoving());
  for (size_t i = 0; i < places.size(); ++i) EXPECT_FLOAT_EQ(Y(*Switches()[i]), places[i]) << "back at its place";

  Tap(*Engine::RectTransform::Of(hud.settings->GetSceneObject()));
  EXPECT_FALSE(AnyClickable()) << "folding stops the clicks at once";
  EXPECT_TRUE(AllShown());
  RunFor(Content::SettingsHud::FoldDuration);
  EXPECT_TRUE(NoneShown());
  EXPECT_TRUE(hud.settings->IsFolded());
}

TEST_F(SettingsMenuTest, AClickMidMotionFoldsBackFromWhereTheMenuStands) {
  // Duration 0.3 with clicks at 0 and 0.1 s: folded and hidden again at 0.2 s.
  hud = Content::SettingsHud::Build(*canvas);
  hud.settings->SetDuration(0.3f);
  runtime.Step(Frame);
  const Engine::Vector2 pixel =
      Skerrow::ScreenReading::PixelOf(*Engine::RectTransform::Of(hud.settings->GetSceneObject()));
  auto click = [&] {
    Engine::Input::QueuePointer({Engine::PointerPhase::Down, 0, pixel});
    runtime.Step(Frame);
    Engine::Input::QueuePointer({Engine::PointerPhase::Up, 0, pixel});
    runtime.Step(Frame);  // the click, then the motion's first frame
  };
  click();
  const float halfway = Y(*hud.vibration);
  for (int frame = 0; frame < 4; ++frame) runtime.Step(Frame);  // the finger goes down at 0.1 s
  click();
  EXPECT_TRUE(AllShown());
  EXPECT_LT(Y(*hud.vibration), halfway) << "it had come out a third of the way";
  for (int frame = 0; frame < 3; ++frame) runtime.Step(Frame);
  EXPECT_TRUE(AllShown()) << "0.05 s after the second click it is still folding";
  for (int frame = 0; frame < 4; ++frame) runtime.Step(Frame);
  EXPECT_TRUE(NoneShown()) << "folded 0.1 s after the second click";
  EXPECT_FLOAT_EQ(Y(*hud.vibration), Y(*hud.settings));
  EXPECT_FALSE(AnyClickable());
}

struct SwitchCase {
  const char* name;
  std::function<KestData<bool>&()> setting;
  std::function<Skerrow::ButtonToggle*(const Content::SettingsHudParts&)> toggle;
  std::function<bool()> applied;  // what the switch drives: a volume of 1, haptics on
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class SavedSwitch : public SettingsMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SavedSwitch, SavedOffShowsOffAndOneTapTurnsItOn) {
  const SwitchCase& c = GetParam();
  c.setting().SetData(false);
  Skerrow::GameMaster::InitAudio();  // what the boot does with the saved settings
  Build();
  Skerrow::ButtonToggle& toggle = *c.toggle(hud);
  EXPECT_FALSE(ShowsOn(toggle));
  EXPECT_FALSE(c.applied());
  EXPECT_NE(toggle.GetImage()->GetSprite(), nullptr);
  EXPECT_EQ(toggle.SprOn(), nullptr) << "the face it does not show is not painted";

  Tap(*Engine::RectTransform::Of(hud.settings->GetSceneObject()));
  RunFor(Content::SettingsHud::FoldDuration);
  Tap(*Engine::RectTransform::Of(toggle.GetSceneObject()));
  EXPECT_TRUE(c.setting().Data());
  EXPECT_TRUE(ShowsOn(toggle)) << "painted and shown in the frame of the click";
  EXPECT_TRUE(c.applied());

  // A change made elsewhere (the cheat panel, a load) shows on the face too.
  c.setting().SetData(false);
  EXPECT_FALSE(ShowsOn(toggle));
  EXPECT_FALSE(c.applied());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SavedSwitch,
    ::testing::Values(
        SwitchCase{"Sound", []() -> KestData<bool>& { return Skerrow::DataManager::GameSettings().SoundEnabled(); },
                   [](const Content::SettingsHudParts& parts) { return parts.sound; },
                   [] { return KestFramework::AudioHelper::Instance().SoundVolume() == 1.0f; }},
        SwitchCase{"Music", []() -> KestData<bool>& { return Skerrow::DataManager::GameSettings().MusicEnabled(); },
                   [](const Content::SettingsHudParts& parts) { return parts.music; },
                   [] { return KestFramework::AudioHelper::Instance().MusicVolume() == 1.0f; }},
        SwitchCase{"Vibration",
                   []() -> KestData<bool>& { return Skerrow::DataManager::GameSettings().VibrationEnabled(); },
                   [](const Content::SettingsHudParts& parts) { return parts.vibration; },
                   [] { return Engine::Haptics::Enabled(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsMenuTest, ASwitchWithoutAFaceStillToggles) {
  Build();
  hud.music->SetImage(nullptr);
  Tap(*Engine::RectTransform::Of(hud.settings->GetSceneObject()));
  RunFor(Content::SettingsHud::FoldDuration);
  Tap(*Engine::RectTransform::Of(hud.music->GetSceneObject()));
  EXPECT_FALSE(Skerrow::DataManager::GameSettings().MusicEnabled().Data());
}

TEST_F(SettingsMenuTest, EveryButtonIsAThumbSizedTargetInATopCorner) {
  Skerrow::ButtonCheat::SetKeptForDevelopers(true);
  Build();
  for (Engine::Button* button : canvas->GetSceneObject().GetComponentsInChildren<Engine::Button>(true)) {
    SCOPED_TRACE(button->GetSceneObject().Name());
    Engine::RectTransform* rect = Engine::RectTransform::Of(button->GetSceneObject());
    EXPECT_GE(rect->Size().x, 120.0f);
    EXPECT_GE(rect->Size().y, 120.0f);
    const Engine::Vector2 pixel = Skerrow::ScreenReading::PixelOf(*rect);
    EXPECT_GT(pixel.y, 1920.0f * 0.6f) << "in the top band of the screen";
    EXPECT_TRUE(pixel.x < 1080.0f * 0.2f || pixel.x > 1080.0f * 0.8f) << "in a corner, clear of the caption";
  }
}

}  // namespace
}  // namespace SettingsTest
