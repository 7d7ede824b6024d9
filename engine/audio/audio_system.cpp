#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace Engine {

AudioSystem::~AudioSystem() {
  if (_deviceHeld) AudioMixer::Instance().Release();
}

void AudioSystem::Register(AudioSource* source) {
  for (const auto& known : _sources)
    if (known == source) return;
  _sources.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  for (auto& known : _sources)
    if (known == source) known.Reset();
}

void AudioSystem::EnsureDevice() {
  if (_deviceHeld) return;
  AudioMixer::Instance().Acquire();
  _deviceHeld = true;
}

void AudioSystem::OnAfterUpdate() {
  float delta = Time::UnscaledDeltaTime();
  for (size_t i = 0; i < _sources.size(); ++i)
    if (AudioSource* source = _sources[i].Get()) source->Advance(delta);
  std::erase_if(_sources, [](const Ref<AudioSource>& ref) { return !ref; });
  if (_deviceHeld) AudioMixer::Instance().Collect();
}

}  // namespace Engine
