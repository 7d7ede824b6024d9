#include "content/settings/settings_hud.h"

#include <vector>

#include "content/settings/cheat_panel_template.h"
#include "content/settings/settings_art.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_builder.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "game/ui/button_cheat.h"
#include "game/ui/button_home.h"
#include "game/ui/button_reload.h"
#include "game/ui/button_toggle_music.h"
#include "game/ui/button_toggle_sound.h"
#include "game/ui/button_toggle_vibration.h"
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

template <class Toggle>
Toggle* Switch(const char* name, Engine::Node* canvas, float y, Engine::SpritePtr on, Engine::SpritePtr off) {
  const Vector2 topLeft(0.0f, 1.0f);
  Engine::SceneObject* object = RoundButton(name, canvas, topLeft, Vector2(Edge + SettingsHud::ButtonSize * 0.5f, y), on);
  auto* toggle = object->AddComponent<Toggle>();
  toggle->SetImage(object->GetComponent<Engine::Image>());
  toggle->SetSprOn(std::move(on));
  toggle->SetSprOff(std::move(off));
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
  parts.sound = Switch<Skerrow::ButtonToggleSound>("ToggleSound", root, settingsY - Pitch, SettingsArt::SoundOn(),
                                                   SettingsArt::SoundOff());
  parts.music = Switch<Skerrow::ButtonToggleMusic>("ToggleMusic", root, settingsY - 2.0f * Pitch,
                                                   SettingsArt::MusicOn(), SettingsArt::MusicOff());
  parts.vibration = Switch<Skerrow::ButtonToggleVibration>("ToggleVibration", root, settingsY - 3.0f * Pitch,
                                                           SettingsArt::VibrationOn(), SettingsArt::VibrationOff());

  Engine::SceneObject* settings = RoundButton("Settings", root, topLeft, Vector2(x, settingsY), SettingsArt::Settings());
  parts.settings = settings->AddComponent<Skerrow::ToggleSettings>();
  parts.settings->SetDuration(FoldDuration);
  parts.settings->SetEase(Engine::Ease::OutQuad);
  std::vector<Engine::Ref<Engine::Button>> switches;
  for (Skerrow::ButtonToggle* toggle : {parts.sound, parts.music, parts.vibration})
    switches.emplace_back(toggle->GetComponent<Engine::Button>());
  parts.settings->SetButtons(std::move(switches));

  parts.home = RoundButton("Home", root, topLeft, Vector2(x, homeY), SettingsArt::Home())
                   ->AddComponent<Skerrow::ButtonHome>();

  // Under the coin bar, right-aligned with it.
  const float rightX = -HudLayout::CoinBar::Margin - ButtonSize * 0.5f;
  const float rightY =
      -HudLayout::CoinBar::TopMargin - HudLayout::CoinBar::Height - Layout::UnderCoinBar - ButtonSize * 0.5f;
  parts.reload = RoundButton("Reload", root, topRight, Vector2(rightX, rightY), SettingsArt::Reload())
                     ->AddComponent<Skerrow::ButtonReload>();
  // Under the reload button: beside it, the cheat button would reach into the caption's band.
  parts.cheat = RoundButton("Cheat", root, topRight, Vector2(rightX, rightY - Pitch), SettingsArt::Cheat())
                    ->AddComponent<Skerrow::ButtonCheat>();
  parts.cheat->SetPopup(Engine::Template(CheatPanelTemplate::Name));
  return parts;
}

}  // namespace Content
