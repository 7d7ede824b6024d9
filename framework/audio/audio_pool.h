#pragma once
// The sound players of the AudioManager: a player is free as soon as its clip has finished,
// and every player, also one added when the pool grows, plays at the pool's volume.
#include "engine/audio/audio_source.h"
#include "framework/pools/component_pool.h"

namespace KestFramework {

class AudioPool : public ComponentPool<Engine::AudioSource> {
 public:
  /// `initAtStart` players under `root`.
  AudioPool(Engine::Node* root, int initAtStart);

  /// A new player at the pool's volume.
  Engine::AudioSource* AddItem() override;
  /// Busy while playing.
  bool IsEnabled(Engine::AudioSource* item) const override;
  /// Nothing to switch: a player is taken by playing it.
  void SetEnabled(Engine::AudioSource* item, bool enabled) override {}

  float Volume() const { return _volume; }
  /// Sets every player's volume, and that of players made later.
  void SetVolume(float volume);

 private:
  float _volume = 1.0f;
};

}  // namespace KestFramework
