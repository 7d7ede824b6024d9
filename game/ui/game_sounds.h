#pragma once
// What the game sounds like: the effects and the two music loops made at start-up from the
// assets under Sounds/, the music of each scene cross-faded in as the scene loads, and the
// bus's news turned into cues (the power bar's sweep while the finger is held, the release,
// the throws, the end of a game, the jackpot board). Cues that are not news on the bus
// (explosions, hits, bridges, coins, upgrades, clicks) are played by name where they happen.
// Everything goes through the AudioManager, so the settings' switches govern it. With a
// sound device the music renders in the background: the game is silent for its first moments.
#include <future>
#include <memory>

#include "engine/core/object.h"
#include "framework/audio/sound_bank.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"

namespace Engine {
class AudioSource;
}

namespace Skerrow {

class PowerIndicator;

class GameSounds : public KestFramework::CachedBehaviour {
 public:
  static constexpr const char* TypeName = "Skerrow.GameSounds";
  static constexpr const char* EffectsAsset = "Sounds/Effects";
  static constexpr const char* IslandsMusic = "Sounds/Music_Islands";
  static constexpr const char* JackpotMusic = "Sounds/Music_Jackpot";
  /// Real seconds over which one scene's music gives way to the next.
  static constexpr float MusicFadeSeconds = 1.2f;

  /// The after-first-scene start-up hook: the persistent "Skerrow.GameSounds", its sounds
  /// handed to the AudioManager, the first scene's music.
  static void Init();
  /// The game's sounds at `sampleRate`, made on first use and kept for the process. Throws
  /// Engine::AssetError when an asset is malformed or lacks an effect the game plays.
  static const KestFramework::SoundBank& Bank(int sampleRate);
  /// The presets, checked, with every name the game plays present.
  static std::vector<Engine::EffectPreset> LoadPresets();
  /// The music asset of a scene (the islands' for every scene but the jackpot's).
  static const char* MusicOf(int buildIndex);

  /// The sweep's pitch for a marker at `power` (0 bottom, 1 top of the bar): an octave's climb.
  static float SweepPitch(float power);

  void Awake() override;
  /// Takes the sounds over once the device is open and they are made.
  void Update() override;
  /// Keeps the sweep's pitch on the power bar's marker (moved by its tween, before this), so
  /// the aim can be heard.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void OnSceneLoaded(int buildIndex);
  /// Starts making the sounds when the device's opening has ended, and uses them once made.
  void AwaitBank();
  void UseBank(const KestFramework::SoundBank& bank);
  void PlaySceneMusic(int buildIndex);
  void GameEvent_OnTurn();
  void GameEvent_OnFireDown();
  void GameEvent_OnFireUp();
  void GameEvent_OnThrow();
  void GameEvent_OnEnemyAttack();
  void GameEvent_OnEnemyDead();
  void GameEvent_OnGameEnd(bool won);
  void GameEvent_OnJackpotHit();
  /// Stops the power bar's sweep; whether it was sounding.
  bool StopSweep();

  const KestFramework::SoundBank* _bank = nullptr;
  std::future<const KestFramework::SoundBank*> _rendering;
  bool _silent = false;  // no device: nothing to make
  int _sceneLoadedListener = 0;
  bool _aiming = false;
  Engine::Ref<Engine::AudioSource> _sweep;
  Engine::Ref<PowerIndicator> _powerIndicator;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
