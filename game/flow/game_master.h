#pragma once
// The game-wide object, made once per launch right after the start-up scene's objects exist.
// It loads the saved records, applies the settings to audio and haptics (and keeps doing so
// as they change), and saves the records on application pause and quit (the level flow also
// saves at each level's end). A save that still fails at quit throws, naming the folder.
#include "engine/core/component.h"

namespace Skerrow {

class GameMaster : public Engine::Component {
 public:
  static constexpr const char* TypeName = "Skerrow.GameMaster";

  /// The after-first-scene start-up hook: creates the persistent "Skerrow.GameMaster", loads
  /// the records and applies the settings.
  static void Init();
  /// Sets sound and music volume (1 on, 0 off) and the haptic switch from the settings, and
  /// follows every later change of the three switches.
  static void InitAudio();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  bool WantsUpdate() const override { return false; }

 private:
  static void SoundEnabled_OnDataChanged(bool enabled);
  static void MusicEnabled_OnDataChanged(bool enabled);
  static void VibrationEnabled_OnDataChanged(bool enabled);
};

}  // namespace Skerrow
