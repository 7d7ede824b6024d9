#include "framework/audio/audio_pool.h"

#include "engine/core/scene_object.h"

namespace KestFramework {

AudioPool::AudioPool(Engine::Node* root, int initAtStart) : ComponentPool(Engine::Template(), root) {
  Fill(initAtStart);
}

Engine::AudioSource* AudioPool::AddItem() {
  Engine::AudioSource* player = ComponentPool::AddItem();
  player->GetSceneObject().SetName("Sound Player");
  // A pool that grows after the game muted its sound must not play the new player aloud.
  player->SetVolume(_volume);
  return player;
}

bool AudioPool::IsEnabled(Engine::AudioSource* item) const { return !item || item->IsPlaying(); }

void AudioPool::SetVolume(float volume) {
  _volume = volume;
  for (const auto& player : _pool)
    if (player) player->SetVolume(volume);
}

}  // namespace KestFramework
