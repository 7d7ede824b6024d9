#include "content/settings/settings_hud.h"

#include <vector>

#include "content/hud/hud_pieces.h"
#include "content/settings/cheat_panel_template.h"
#include "content/settings/settings_art.h"
#include "content/ui/hud_layout.h"
#include "content/ui/popup_look.h"
#include "content/ui/ui_builder.h"
#include "engine/core/runtime.h"
#include "engine/core/sprite_source.h"
#include "engine/ui/canvas.h"
#include "framework/popups/popup_behaviour.h"
#include "game/ui/back_key_handler.h"
#include "game/ui/button_cheat.h"
#include "game/ui/button_home.h"
#include "game/ui/button_reload.h"
#include "game/ui/button_toggle_left_handed.h"
#include "game/ui/button_toggle_music.h"
#include "game/ui/button_toggle_reduced_motion.h"
#include "game/ui/button_toggle_sound.h"
#include "game/ui/button_toggle_vibration.h"
#include "game/ui/pause_popup.h"
#include "game/ui/toggle_settings.h"

namespace Content {

using Engine::Vector2;

namespace {

using Layout = HudLayout::Buttons;
constexpr float Edge = Layout::Edge;
constexpr float Top = Layout::Top;
constexpr float Pitch = Layout::Size + Layout::Gap;

// A round button `name` whose centre stands `centre` from the top left (or top right) corner.
Engine::SceneObject* RoundButton(const char* name, Engine::Node* canvas, Vector2 corner, Vector2 centre,
                                 Engine::SpritePtr face) {
  Engine::RectTransform* rect = UiBuilder::Element(name, canvas, Vector2(SettingsHud::ButtonSize));
  rect->SetAnchors(corner, corner);
  rect->SetAnchoredPosition(centre);
  Engine::Image* image = UiBuilder::AddImage(*rect, Engine::Color::White(), std::move(face));
  Engine::SceneObject& object = rect->GetSceneObject();
  object.AddComponent<Engine::Button>()->SetTargetGraphic(image);
  return &object;
}

constexpr float SwitchLabelWidth = 420.0f;
constexpr float SwitchLabelFontSize = 40.0f;

// A switch's name, right of its round face: five pictograms alone would leave the player guessing.
void NameBeside(Engine::SceneObject& button, const char* label) {
  Engine::RectTransform* rect =
      UiBuilder::Element("Label", &button.GetNode(), Vector2(SwitchLabelWidth, SettingsHud::ButtonSize));
  rect->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
  rect->SetPivot(Vector2(0.0f, 0.5f));
  rect->SetAnchoredPosition(Vector2(12.0f, 0.0f));
  HudPieces::Label(&rect->GetNode(), label, SwitchLabelFontSize, Engine::Color::White(), 3.0f);
  // The label and its shadow both start at the face.
  for (Engine::Text* text : rect->GetSceneObject().GetComponentsInChildren<Engine::Text>(true))
    text->SetAlignment(Engine::TextAlignH::Left, Engine::TextAlignV::Middle);
}

// The switch's face is set as it wakes, from the saved value: only that face is painted (the
// art preparer painted it at boot), the other one when the switch first flips to it.
template <class Toggle>
Toggle* Switch(const char* name, const char* label, Engine::Node* parent, Vector2 corner, Vector2 centre,
               Engine::SpriteSource on, Engine::SpriteSource off) {
  Engine::SceneObject* object = RoundButton(name, parent, corner, centre, nullptr);
  if (label) NameBeside(*object, label);
  auto* toggle = object->AddComponent<Toggle>();
  toggle->SetImage(object->GetComponent<Engine::Image>());
  toggle->SetSprSources(std::move(on), std::move(off));
  return toggle;
}

}  // namespace

SettingsHudParts SettingsHud::Build(Engine::Canvas& canvas) {
  SettingsHudParts parts;
  Engine::Runtime::ConstructionScope scope(Engine::Runtime::Current());
  Engine::Node* root = &canvas.GetNode();
  const Vector2 topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f);
  const float x = Edge + ButtonSize * 0.5f;
  const float homeY = -Top - ButtonSize * 0.5f;
  const float settingsY = homeY - Pitch;

  // The switches first, so the settings button is drawn over them as they fold into it.
  auto row = [&](int k) { return Vector2(x, settingsY - static_cast<float>(k) * Pitch); };
  parts.sound = Switch<Skerrow::ButtonToggleSound>("ToggleSound", "SOUND", root, topLeft, row(1), SettingsArt::SoundOn,
                                                   SettingsArt::SoundOff);
  parts.music = Switch<Skerrow::ButtonToggleMusic>("ToggleMusic", "MUSIC", root, topLeft, row(2), SettingsArt::MusicOn,
                                                   SettingsArt::MusicOff);
  parts.vibration = Switch<Skerrow::ButtonToggleVibration>("ToggleVibration", "VIBRATION", root, topLeft, row(3),
                                                           SettingsArt::VibrationOn, SettingsArt::VibrationOff);
  parts.leftHanded = Switch<Skerrow::ButtonToggleLeftHanded>("ToggleLeftHanded", "LEFT-HANDED", root, topLeft, row(4),
                                                             SettingsArt::LeftHandedOn, SettingsArt::LeftHandedOff);
  parts.reducedMotion =
      Switch<Skerrow::ButtonToggleReducedMotion>("ToggleReducedMotion", "CALM CAMERA", root, topLeft, row(5),
                                                 SettingsArt::ReducedMotionOn, SettingsArt::ReducedMotionOff);

  Engine::SceneObject* settings =
      RoundButton("Settings", root, topLeft, Vector2(x, settingsY), SettingsArt::Settings());
  parts.settings = settings->AddComponent<Skerrow::ToggleSettings>();
  parts.settings->SetDuration(FoldDuration);
  parts.settings->SetEase(Engine::Ease::OutQuad);
  std::vector<Engine::Ref<Engine::Button>> switches;
  for (Skerrow::ButtonToggle* toggle :
       {parts.sound, parts.music, parts.vibration, parts.leftHanded, parts.reducedMotion})
    switches.emplace_back(toggle->GetComponent<Engine::Button>());
  parts.settings->SetButtons(std::move(switches));

  parts.home =
      RoundButton("Home", root, topLeft, Vector2(x, homeY), SettingsArt::Home())->AddComponent<Skerrow::ButtonHome>();

  // Under the coin bar, right-aligned with it.
  const float rightX = -HudLayout::CoinBar::Margin - ButtonSize * 0.5f;
  const float rightY =
      -HudLayout::CoinBar::TopMargin - HudLayout::CoinBar::Height - Layout::UnderCoinBar - ButtonSize * 0.5f;
  parts.reload = RoundButton("Reload", root, topRight, Vector2(rightX, rightY), SettingsArt::Reload())
                     ->AddComponent<Skerrow::ButtonReload>();
  // Under the reload button: beside it, the cheat button would reach into the caption's band.
  // Outside developer mode the button removes itself as it wakes: no face is painted for it.
  Engine::SpritePtr cheatFace = Skerrow::ButtonCheat::KeptForDevelopers() ? SettingsArt::Cheat() : nullptr;
  parts.cheat = RoundButton("Cheat", root, topRight, Vector2(rightX, rightY - Pitch), std::move(cheatFace))
                    ->AddComponent<Skerrow::ButtonCheat>();
  parts.cheat->SetPopup(Engine::Template(CheatPanelTemplate::Name));

  parts.backKey = Engine::SceneObject::Create("BackKey")->AddComponent<Skerrow::BackKeyHandler>();
  parts.backKey->SetSettings(parts.settings);
  parts.backKey->SetPausePopup(Engine::Template(PausePopup));
  return parts;
}

namespace {

// "PAUSED", the sound, music and vibration switches side by side with their names under them,
// and RESUME.
Engine::SceneObject* BuildPausePopup() {
  PopupLookParts look = PopupLook::Build(SettingsHud::PausePopup, "PAUSED", 760.0f);
  look.root->AddComponent<KestFramework::PopupBehaviour>();
  Engine::Node* body = &look.body->GetNode();
  const Vector2 centre(0.5f, 0.5f);
  constexpr float Spacing = 240.0f;
  struct Named {
    const char* label;
    float at;
  };
  const Named places[] = {{"SOUND", -Spacing}, {"MUSIC", 0.0f}, {"VIBRATION", Spacing}};
  Switch<Skerrow::ButtonToggleSound>("ToggleSound", nullptr, body, centre, Vector2(places[0].at, 30.0f),
                                     SettingsArt::SoundOn, SettingsArt::SoundOff);
  Switch<Skerrow::ButtonToggleMusic>("ToggleMusic", nullptr, body, centre, Vector2(places[1].at, 30.0f),
                                     SettingsArt::MusicOn, SettingsArt::MusicOff);
  Switch<Skerrow::ButtonToggleVibration>("ToggleVibration", nullptr, body, centre, Vector2(places[2].at, 30.0f),
                                         SettingsArt::VibrationOn, SettingsArt::VibrationOff);
  for (int i = 0; i < 3; ++i) {
    Engine::RectTransform* name = HudPieces::Place(std::string("Name") + places[i].label, body, Vector2(230.0f, 60.0f),
                                                   centre, Vector2(places[i].at, -80.0f));
    UiBuilder::AddText(&name->GetNode(), "Text", places[i].label, 40.0f, UiColors::InkSoft);
  }
  Engine::Button* resume = PopupLook::AddButton(*look.buttonRow, "RESUME", 0, 1);
  look.root->AddComponent<Skerrow::PausePopup>()->SetBtnResume(resume);
  return look.root;
}

}  // namespace

void SettingsHud::Register() { Engine::Registry::RegisterTemplate(PausePopup, BuildPausePopup); }

}  // namespace Content
