#pragma once
// The game's sound: one looping music player and a pool of one-shot sound players, on one
// object that survives scene loads. Reach it through AudioHelper. Effects can be kept under
// names, so gameplay asks for "Hit" and never holds a clip; a new tune cross-fades with the
// old one; application pause (and focus loss) silences everything.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "framework/audio/audio_pool.h"
#include "framework/core/cached_behaviour.h"

namespace KestFramework {

class AudioManager : public CachedBehaviour {
 public:
  static constexpr const char* TypeName = "KestFramework.AudioManager";

  /// Sound players made at start.
  int InitSoundPool() const { return _initSoundPool; }
  /// Volume of the sound players, 0 to 1.
  float SoundVolume() const { return _soundVolume; }
  /// Volume of the music player, 0 to 1.
  float MusicVolume() const { return _musicVolume; }
  /// Sets every sound player's volume (and that of players added later), clamped to 0..1.
  void SetSoundVolume(float volume);
  /// Sets the music player's volume, clamped to 0..1, at once (also during a fade).
  void SetMusicVolume(float volume);

  /// Plays `clip` once on a free sound player and returns the player.
  Engine::AudioSource* PlaySound(Engine::AudioClipPtr clip);
  /// Plays the effect kept under `name`; nullptr, and nothing plays, when there is none.
  Engine::AudioSource* PlaySound(std::string_view name);
  /// Keeps `clip` under `name` (replacing one of that name).
  void AddSound(std::string name, Engine::AudioClipPtr clip);
  bool HasSound(std::string_view name) const { return _sounds.find(name) != _sounds.end(); }
  /// Plays `clip` on the music player, looping, and returns it.
  Engine::AudioSource* PlayMusic(Engine::AudioClipPtr clip);
  /// Fades the playing tune out and `clip` in over `seconds` of real time; the tune already
  /// playing goes on untouched. nullptr fades the music out.
  void CrossFadeMusic(Engine::AudioClipPtr clip, float seconds);
  /// A new "Audio Player" object under the manager, with its player.
  Engine::AudioSource* AddNewAudio();

  AudioPool& SoundPool() { return *_soundPool; }
  Engine::AudioSource* Music() const { return _music.Get(); }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Init();
  void ApplyMusicVolumes();

  int _initSoundPool = 3;
  float _soundVolume = 1.0f;
  float _musicVolume = 1.0f;
  std::unique_ptr<AudioPool> _soundPool;
  Engine::Ref<Engine::AudioSource> _music;
  // The tune fading out while the next fades in, and where each fade stands (0 to 1).
  Engine::Ref<Engine::AudioSource> _musicOut;
  float _musicFade = 1.0f;
  float _musicOutFade = 0.0f;
  float _fadeSeconds = 0.0f;
  std::map<std::string, Engine::AudioClipPtr, std::less<>> _sounds;
};

}  // namespace KestFramework
