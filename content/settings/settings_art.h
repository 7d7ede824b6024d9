#pragma once
// The round faces of the HUD's buttons, each drawn the first time it is asked for and kept for
// the process: a coloured disc with a darker rim and a white pictogram. Actions (home, reload,
// settings) are orange, the cheat button purple; a switch is green while on and grey with a red
// slash while off.
#include "engine/core/texture.h"

namespace Content {

class SettingsArt {
 public:
  static Engine::SpritePtr Home();
  static Engine::SpritePtr Reload();
  static Engine::SpritePtr Settings();
  static Engine::SpritePtr Cheat();
  static Engine::SpritePtr SoundOn();
  static Engine::SpritePtr SoundOff();
  static Engine::SpritePtr MusicOn();
  static Engine::SpritePtr MusicOff();
  static Engine::SpritePtr VibrationOn();
  static Engine::SpritePtr VibrationOff();
  static Engine::SpritePtr LeftHandedOn();
  static Engine::SpritePtr LeftHandedOff();
  static Engine::SpritePtr ReducedMotionOn();
  static Engine::SpritePtr ReducedMotionOff();
  static Engine::SpritePtr Pause();
};

}  // namespace Content
