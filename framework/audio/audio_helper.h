#pragma once
// The static way to the game's AudioManager, made on first use.
//
//   AudioHelper::SetSoundVolume(settings.SoundEnabled().Data() ? 1.0f : 0.0f);
//   AudioHelper::PlaySound(clickClip);
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"

namespace KestFramework {

class AudioHelper {
 public:
  /// The manager, created on an object "KestFramework.AudioManager" when there is none.
  static AudioManager& Instance();
  static void SetSoundVolume(float volume) { Instance().SetSoundVolume(volume); }
  static void SetMusicVolume(float volume) { Instance().SetMusicVolume(volume); }
  /// Plays `clip` once; returns the player used.
  static Engine::AudioSource* PlaySound(Engine::AudioClipPtr clip) { return Instance().PlaySound(std::move(clip)); }
  /// Plays the effect kept under `name` when the game has a manager holding one; nullptr
  /// otherwise (a test of one component makes no manager for the sake of a sound).
  static Engine::AudioSource* PlaySound(std::string_view name) {
    return _instance ? _instance->PlaySound(name) : nullptr;
  }
  /// Plays `clip` as the looping music; returns the music player.
  static Engine::AudioSource* PlayMusic(Engine::AudioClipPtr clip) { return Instance().PlayMusic(std::move(clip)); }

 private:
  static inline Engine::Ref<AudioManager> _instance;
};

}  // namespace KestFramework
