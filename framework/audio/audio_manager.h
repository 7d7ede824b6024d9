#pragma once
// The game's sound: one looping music player and a pool of one-shot sound players, on one
// object that survives scene loads. Reach it through AudioHelper.
#include <memory>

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
  /// Sets the music player's volume, clamped to 0..1.
  void SetMusicVolume(float volume);

  /// Plays `clip` once on a free sound player and returns the player.
  Engine::AudioSource* PlaySound(Engine::AudioClipPtr clip);
  /// Plays `clip` on the music player, looping, and returns it.
  Engine::AudioSource* PlayMusic(Engine::AudioClipPtr clip);
  /// A new "Audio Player" object under the manager, with its player.
  Engine::AudioSource* AddNewAudio();

  AudioPool& SoundPool() { return *_soundPool; }
  Engine::AudioSource* Music() const { return _music.Get(); }

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Init();

  int _initSoundPool = 3;
  float _soundVolume = 1.0f;
  float _musicVolume = 1.0f;
  std::unique_ptr<AudioPool> _soundPool;
  Engine::Ref<Engine::AudioSource> _music;
};

}  // namespace KestFramework
