#include "content/scenes/art_preparer.h"

#include "content/coins/coin_art.h"
#include "content/combat/combat_templates.h"
#include "content/hud/hud_art.h"
#include "content/settings/settings_art.h"
#include "content/ui/ui_sprites.h"
#include "engine/core/named_textures.h"
#include "game/save/data_manager.h"
#include "game/ui/button_cheat.h"

namespace Content {

namespace {

Skerrow::GameSettings& Settings() { return Skerrow::DataManager::GameSettings(); }

// A switch shows the face of its saved value when the settings open; its other face waits
// until the switch is flipped to it, which most never are.
void SavedFace(KestFramework::KestData<bool>& setting, Engine::SpritePtr (*on)(), Engine::SpritePtr (*off)()) {
  (setting.Data() ? on : off)();
}

}  // namespace

void ArtPreparer::Awake() {
  _pieces = {
      [] { HudArt::EnemyFace(Skerrow::EnemyType::Easy); },
      [] { HudArt::EnemyFace(Skerrow::EnemyType::Medium); },
      [] { HudArt::EnemyFace(Skerrow::EnemyType::Hard); },
      [] { HudArt::EnemyFace(Skerrow::EnemyType::Boss); },
      [] { HudArt::EnemyFace(Skerrow::EnemyType::Tower); },
      [] { HudArt::BeatenMark(); },
      [] { HudArt::Dot(); },
      [] { HudArt::Bomb(); },
      [] { HudArt::PointingHand(); },
      [] { HudArt::Coin(); },
      [] { CoinArt::ButtonOn(); },
      [] { CoinArt::ButtonOff(); },
      [] { CoinArt::Heart(); },
      [] { UiSprites::RoundedRect(); },
      [] { SettingsArt::Home(); },
      [] { SettingsArt::Reload(); },
      [] { SettingsArt::Settings(); },
      [] {
        if (Skerrow::ButtonCheat::KeptForDevelopers()) SettingsArt::Cheat();
      },
      [] { SavedFace(Settings().SoundEnabled(), SettingsArt::SoundOn, SettingsArt::SoundOff); },
      [] { SavedFace(Settings().MusicEnabled(), SettingsArt::MusicOn, SettingsArt::MusicOff); },
      [] { SavedFace(Settings().VibrationEnabled(), SettingsArt::VibrationOn, SettingsArt::VibrationOff); },
      [] { SavedFace(Settings().LeftHanded(), SettingsArt::LeftHandedOn, SettingsArt::LeftHandedOff); },
      [] { SavedFace(Settings().ReducedMotion(), SettingsArt::ReducedMotionOn, SettingsArt::ReducedMotionOff); },
  };
  for (const char* name :
       {HudArt::WorldIconLagoon, HudArt::WorldIconReef, CombatTemplates::EnemySkinName, "WaterWaves"})
    _pieces.push_back([name] {
      if (Engine::NamedTextures::Has(name)) Engine::NamedTextures::Find(name);
    });
}

void ArtPreparer::Update() {
  // The first frame step is the one the game boots with, which a window takes before it has
  // opened: painting then would only hold up the window.
  if (!_booted) {
    _booted = true;
    return;
  }
  if (!Done()) _pieces[_next++]();
}

}  // namespace Content
