#include "framework/audio/audio_manager.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/math/math.h"

namespace KestFramework {

namespace {
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : Engine::Clamp01(volume); }
}  // namespace

void AudioManager::Awake() {
  Engine::Runtime::Current().DontDestroyOnLoad(&CacheSceneObject());
  Init();
}

void AudioManager::Init() {
  _soundPool = std::make_unique<AudioPool>(&CacheNode(), _initSoundPool);
  _music = AddNewAudio();
  _music->SetLoop(true);
  SetMusicVolume(_musicVolume);
  SetSoundVolume(_soundVolume);
}

Engine::AudioSource* AudioManager::AddNewAudio() {
  Engine::SceneObject* object = Engine::SceneObject::Create("Audio Player", &CacheNode());
  return object->AddComponent<Engine::AudioSource>();
}

void AudioManager::SetSoundVolume(float volume) {
  _soundVolume = ClampVolume(volume);
  _soundPool->SetVolume(_soundVolume);
}

void AudioManager::SetMusicVolume(float volume) {
  _musicVolume = ClampVolume(volume);
  if (_music) _music->SetVolume(_musicVolume);
}

Engine::AudioSource* AudioManager::PlaySound(Engine::AudioClipPtr clip) {
  Engine::AudioSource* player = _soundPool->GetItem();
  player->SetClip(std::move(clip));
  player->Play();
  return player;
}

Engine::AudioSource* AudioManager::PlayMusic(Engine::AudioClipPtr clip) {
  _music->SetClip(std::move(clip));
  _music->Play();
  return _music.Get();
}

}  // namespace KestFramework
