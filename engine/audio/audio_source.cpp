#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  Stop();
  if (!_clip || !IsActiveAndEnabled()) return;
  AudioSystem& system = Runtime::Current().GetSystem<AudioSystem>();
  system.EnsureDevice();
  system.Register(this);
  _voice = AudioMixer::Instance().Start(_clip, _volume, _loop);
  if (_pitch != 1.0f) AudioMixer::Instance().SetPitch(_voice, _pitch);
  _playing = true;
  _time = 0.0f;
  // The frame that starts a sound has not heard any of it yet.
  _startFrame = Time::FrameCount();
}

void AudioSource::Stop() {
  if (_voice) AudioMixer::Instance().Stop(_voice);
  _voice = 0;
  _playing = false;
  _time = 0.0f;
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_voice) AudioMixer::Instance().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::isnan(volume) ? 0.0f : Clamp01(volume);
  if (_voice) AudioMixer::Instance().SetVolume(_voice, _volume);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.25f, 4.0f);
  if (_voice) AudioMixer::Instance().SetPitch(_voice, _pitch);
}

void AudioSource::Advance(float unscaledDeltaTime) {
  if (!_playing || Time::FrameCount() == _startFrame) return;
  _time += unscaledDeltaTime * _pitch;
  float length = _clip->Length();
  // A hair of slack: frames that add up to the length end the sound, whatever their rounding.
  if (_time < length - 1e-5f) return;
  if (_loop && length > 0.0f) {
    _time = std::fmod(_time, length);
  } else {
    _voice = 0;  // the device has let it go by itself
    _playing = false;
    _time = 0.0f;
  }
}

void AudioSource::OnEnable() { Runtime::Current().GetSystem<AudioSystem>().Register(this); }

void AudioSource::OnDisable() {
  Stop();
  if (auto* system = Runtime::Current().FindSystem<AudioSystem>()) system->Unregister(this);
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
