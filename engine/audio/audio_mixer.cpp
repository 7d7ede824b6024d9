#include "engine/audio/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/quiet_stderr.h"

namespace Engine {

namespace {
struct Voice {
  int id = 0;
  AudioClipPtr clip;
  double position = 0.0;  // in the clip's frames
  float volume = 1.0f;
  float pitch = 1.0f;  // playback speed: 2 is an octave up
  bool loop = false;
  bool done = false;
};
}  // namespace

struct AudioMixer::Impl {
  SDL_AudioDeviceID device = 0;
  bool offline = false;
  bool unheard = false;
  int users = 0;
  int deviceRate = 48000;
  int nextId = 1;
  bool paused = false;
  bool toldSilent = false;
  std::vector<Voice> voices;  // touched by the audio thread only under the device lock

  // Runs on SDL's audio thread, under the device's lock.
  static void Callback(void* userdata, Uint8* stream, int length) {
    static_cast<Impl*>(userdata)->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
  }

  // Adds every voice into the stereo float buffer.
  void Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    if (paused) return;  // voices hold their place until the game comes back
    for (Voice& voice : voices) {
      if (voice.done) continue;
      const AudioClip& clip = *voice.clip;
      const std::vector<float>& samples = clip.Samples();
      int channels = clip.Channels();
      int clipFrames = clip.Frames();
      double step = static_cast<double>(clip.SampleRate()) / deviceRate * voice.pitch;
      for (int i = 0; i < frames && !voice.done; ++i) {
        if (clipFrames == 0 || voice.position >= clipFrames) {
          if (!voice.loop || clipFrames == 0) {
            voice.done = true;
            break;
          }
          voice.position -= clipFrames;
        }
        // Linear interpolation between neighbouring frames (the next one wraps when looping).
        int a = static_cast<int>(voice.position);
        int b = a + 1 < clipFrames ? a + 1 : (voice.loop ? 0 : a);
        float t = static_cast<float>(voice.position - a);
        for (int c = 0; c < 2; ++c) {
          int source = channels == 1 ? 0 : c;
          float sa = samples[static_cast<size_t>(a * channels + source)];
          float sb = samples[static_cast<size_t>(b * channels + source)];
          out[2 * i + c] += (sa + (sb - sa) * t) * voice.volume;
        }
        voice.position += step;
      }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }

  Voice* Find(int id) {
    for (Voice& voice : voices)
      if (voice.id == id) return &voice;
    return nullptr;
  }

  /// Runs `change` with the audio thread held off.
  template <class Change>
  void Locked(Change change) {
    if (device) SDL_LockAudioDevice(device);
    change();
    if (device) SDL_UnlockAudioDevice(device);
  }

  /// Said once a process: a test suite or a server opens and closes the mixer many times.
  void TellSilent(const char* what) {
    if (!toldSilent) std::fprintf(stderr, "skerrow: %s (%s); playing silently\n", what, SDL_GetError());
    toldSilent = true;
  }

  void Open() {
    if (offline || unheard) return;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    int started = 0;
    {
      // The sound drivers SDL tries (PulseAudio, ALSA) complain on stderr on machines without
      // sound; the reason that counts is SDL's, said below in the game's words.
      QuietStderr quiet;
      started = SDL_InitSubSystem(SDL_INIT_AUDIO);
      if (started == 0) device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (started != 0) {
      TellSilent("no audio");
      return;
    }
    if (!device) {
      TellSilent("no audio device");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    deviceRate = have.freq > 0 ? have.freq : 48000;
    SDL_PauseAudioDevice(device, 0);
  }

  void Close() {
    if (device) {
      SDL_CloseAudioDevice(device);
      device = 0;
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    voices.clear();
    paused = false;
    deviceRate = 48000;
  }
};

AudioMixer::AudioMixer() : _impl(std::make_unique<Impl>()) {}
AudioMixer::~AudioMixer() { _impl->Close(); }

AudioMixer& AudioMixer::Instance() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::Acquire() {
  if (_impl->users++ == 0) _impl->Open();
}

void AudioMixer::Release() {
  if (_impl->users == 0) return;
  if (--_impl->users == 0) _impl->Close();
}

bool AudioMixer::HasDevice() const { return _impl->device != 0; }

int AudioMixer::Start(AudioClipPtr clip, float volume, bool loop) {
  int id = _impl->nextId++;
  if (_impl->nextId <= 0) _impl->nextId = 1;
  if ((!_impl->device && !_impl->offline) || !clip) return id;  // silent: nothing to mix
  _impl->Locked([&] { _impl->voices.push_back(Voice{id, std::move(clip), 0.0, volume, 1.0f, loop, false}); });
  return id;
}

void AudioMixer::Stop(int voice) {
  _impl->Locked([&] {
    if (Voice* found = _impl->Find(voice)) found->done = true;
  });
}

void AudioMixer::SetVolume(int voice, float volume) {
  _impl->Locked([&] {
    if (Voice* found = _impl->Find(voice)) found->volume = volume;
  });
}

void AudioMixer::SetPitch(int voice, float pitch) {
  _impl->Locked([&] {
    if (Voice* found = _impl->Find(voice)) found->pitch = pitch;
  });
}

void AudioMixer::SetLoop(int voice, bool loop) {
  _impl->Locked([&] {
    if (Voice* found = _impl->Find(voice)) found->loop = loop;
  });
}

int AudioMixer::ActiveVoices() const {
  int count = 0;
  _impl->Locked([&] {
    for (const Voice& voice : _impl->voices) count += voice.done ? 0 : 1;
  });
  return count;
}

bool AudioMixer::IsAudible() const { return _impl->device != 0 || _impl->offline; }

void AudioMixer::SetPaused(bool paused) {
  _impl->Locked([&] { _impl->paused = paused; });
}

bool AudioMixer::Paused() const { return _impl->paused; }

void AudioMixer::SetUnheard(bool unheard) {
  if (_impl->users == 0) _impl->unheard = unheard;
}

void AudioMixer::SetOffline(bool offline) {
  if (_impl->users == 0) _impl->offline = offline;
}

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  _impl->Locked([&] { _impl->Mix(out, frames); });
}

int AudioMixer::DeviceRate() const { return _impl->device ? _impl->deviceRate : 48000; }

void AudioMixer::Collect() {
  // Finished voices leave under the lock; their clips are freed here, off the audio thread.
  std::vector<Voice> finished;
  _impl->Locked([&] {
    auto split = std::stable_partition(_impl->voices.begin(), _impl->voices.end(),
                                       [](const Voice& voice) { return !voice.done; });
    std::move(split, _impl->voices.end(), std::back_inserter(finished));
    _impl->voices.erase(split, _impl->voices.end());
  });
}

}  // namespace Engine
