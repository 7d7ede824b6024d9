#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// ALSA's own messages ("cannot find card '0'") go through a handler the library lets us set.
// Looked up at run time: the game does not link ALSA, SDL loads it when it tries it.
void SilentAlsa(const char*, int, const char*, int, const char*, ...) {}
void QuietenAlsa() {
#ifndef __EMSCRIPTEN__
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
      setHandler(&SilentAlsa);
    return true;  // kept loaded: the handler lives in it
  }();
  (void)done;
#endif
}

// The master stage every mix goes through on its way out: one gain that brings the whole game
// to a phone's loudness, then a look-ahead peak limiter that keeps the peaks (and, with its
// margin, the peaks between samples) under the ceiling without a click. Loud moments (a tower
// coming down over the music) are turned down smoothly instead of clipped.
class MasterStage {
 public:
  /// About +3.8 dB, which puts the game's mix (louder music included) at the -16 LUFS of a
  /// phone game; scripts/sound_levels measures it.
  static constexpr float Gain = 1.55f;
  /// -2 dBFS: a sample-peak ceiling 1 dB under the -1 dBTP true-peak limit.
  static constexpr float Ceiling = 0.794f;
  static constexpr int LookAhead = 96;  // frames: 2 ms at 48 kHz

  void Reset(int rate) {
    _delay.assign(2 * LookAhead, 0.0f);
    _need.assign(LookAhead, 1.0f);
    _at = 0;
    _gain = 1.0f;
    _least = 1.0f;
    _release = 1.0f - std::exp(-1.0f / (0.15f * static_cast<float>(rate)));  // back up over 150 ms
    _attack = 1.0f - std::exp(-4.0f / LookAhead);                            // down within the look-ahead
  }

  /// Runs the stage over `frames` stereo frames in place.
  void Process(float* out, int frames) {
    if (_delay.empty()) Reset(48000);
    for (int i = 0; i < frames; ++i) {
      const float left = out[2 * i] * Gain, right = out[2 * i + 1] * Gain;
      const float peak = std::max(std::fabs(left), std::fabs(right));
      // The gain this frame needs, remembered until it leaves the delay line; the least of
      // them is looked for again only when the least one leaves.
      const float need = peak > Ceiling ? Ceiling / peak : 1.0f;
      const float leaving = _need[_at];
      _need[_at] = need;
      if (need <= _least) {
        _least = need;
      } else if (leaving <= _least) {
        _least = 1.0f;
        for (float kept : _need) _least = std::min(_least, kept);
      }
      const float target = _least;
      _gain += (target - _gain) * (target < _gain ? _attack : _release);
      const float delayedLeft = _delay[2 * _at], delayedRight = _delay[2 * _at + 1];
      _delay[2 * _at] = left;
      _delay[2 * _at + 1] = right;
      _at = (_at + 1) % LookAhead;
      // The smoothed gain may lag a sudden peak by a hair: the clamp is the last word.
      out[2 * i] = std::clamp(delayedLeft * _gain, -Ceiling, Ceiling);
      out[2 * i + 1] = std::clamp(delayedRight * _gain, -Ceiling, Ceiling);
    }
  }

 private:
  std::vector<float> _delay, _need;
  int _at = 0;
  float _gain = 1.0f, _least = 1.0f, _attack = 1.0f, _release = 1.0f;
};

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
  // While held, a device that is asked for waits in `wanted` (see HoldOpening).
  bool held = false;
  bool wanted = false;
  int users = 0;
  int deviceRate = 48000;
  int nextId = 1;
  bool paused = false;
  bool toldSilent = false;
  std::vector<Voice> voices;  // touched by the audio thread only under the device lock
  MasterStage master;
  bool mastering = true;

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
          float sa = clip.Sample(static_cast<size_t>(a * channels + source));
          float sb = clip.Sample(static_cast<size_t>(b * channels + source));
          out[2 * i + c] += (sa + (sb - sa) * t) * voice.volume;
        }
        voice.position += step;
      }
    }
    if (mastering) {
      master.Process(out, frames);
      return;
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
  void TellSilent(const char* what, const std::string& why) {
    if (!toldSilent) std::fprintf(stderr, "skerrow: %s (%s); playing silently\n", what, why.c_str());
    toldSilent = true;
  }

  // The device opens on a thread of its own: SDL's drivers can take a tenth of a second to
  // find there is no sound card (ALSA does), and the first frame should not wait for that.
  // The opener touches nothing but its own result; the main thread takes the result over
  // after joining it (Settle), so the voices need no lock until the device is playing.
  struct Opened {
    SDL_AudioDeviceID device = 0;
    int rate = 48000;
    bool started = false;  // the audio subsystem came up
    std::string why;       // SDL's reason when nothing opened (its error text is per thread)
  };
  std::thread opener;
  std::atomic<bool> openerDone{false};
  Opened opened;

  Opened OpenDevice() {
    Opened result;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Not wrapped in QuietStderr as the video drivers' start-up is: that silences the whole
    // process, and the main thread may have something to say meanwhile (a damaged save).
    // ALSA, the one that complains on machines without sound, is told to keep quiet instead;
    // the reason that counts is SDL's, said by Settle in the game's words.
    QuietenAlsa();
    result.started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Opened paused: nothing reads the voices until Settle starts it.
    if (result.started) result.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!result.device) {
      result.why = SDL_GetError();
      // Here too: shutting audio down waits for SDL's device-watching thread to notice.
      if (result.started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (result.device && have.freq > 0) result.rate = have.freq;
    return result;
  }

  void Open() {
    if (offline || unheard) return;
    if (held) {
      wanted = true;
      return;
    }
#ifdef __EMSCRIPTEN__
    // A page has no threads to spare, and its audio opens at once anyway.
    opened = OpenDevice();
    TakeOver();
#else
    openerDone = false;
    opener = std::thread([this] {
      opened = OpenDevice();
      SDL_TLSCleanup();  // SDL's error text for this thread, freed only for SDL's own threads
      openerDone = true;
    });
#endif
  }

  /// Takes over the opener's result once it is done (with `wait`, waits for it, opening a held
  /// device first: whoever waits needs the answer now).
  void Settle(bool wait) {
    if (wanted && wait) Unhold();
    if (!opener.joinable() || (!wait && !openerDone)) return;
    opener.join();
    TakeOver();
  }

  /// The device starts playing the voices started meanwhile, or they are dropped when there is none.
  void TakeOver() {
    if (!opened.started) {
      TellSilent("no audio", opened.why);
    } else if (!opened.device) {
      TellSilent("no audio device", opened.why);
    } else {
      device = opened.device;
      deviceRate = opened.rate;
      master.Reset(deviceRate);
      SDL_PauseAudioDevice(device, 0);
      return;
    }
    voices.clear();
  }

  /// Starts opening the device that was asked for while held.
  void Unhold() {
    held = false;
    if (!wanted) return;
    wanted = false;
    Open();
  }

  bool Opening() const { return wanted || opener.joinable(); }

  void Close() {
    wanted = false;  // held and never opened: nothing to close
    Settle(true);
    if (device) {
      SDL_CloseAudioDevice(device);
      device = 0;
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    voices.clear();
    paused = false;
    deviceRate = 48000;
    master.Reset(deviceRate);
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

void AudioMixer::HoldOpening(bool hold) {
  if (hold)
    _impl->held = true;
  else
    _impl->Unhold();
}

void AudioMixer::Release() {
  if (_impl->users == 0) return;
  if (--_impl->users == 0) _impl->Close();
}

bool AudioMixer::HasDevice() const {
  _impl->Settle(true);
  return _impl->device != 0;
}

bool AudioMixer::Opening() const {
  _impl->Settle(false);
  return _impl->Opening();
}

int AudioMixer::Start(AudioClipPtr clip, float volume, bool loop) {
  int id = _impl->nextId++;
  if (_impl->nextId <= 0) _impl->nextId = 1;
  _impl->Settle(false);
  // Silent, nothing to mix; while the device opens, voices wait for it.
  if ((!_impl->device && !_impl->offline && !_impl->Opening()) || !clip) return id;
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

bool AudioMixer::IsAudible() const {
  _impl->Settle(true);
  return _impl->device != 0 || _impl->offline;
}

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

void AudioMixer::SetMastering(bool on) {
  _impl->Locked([&] {
    if (on && !_impl->mastering) _impl->master.Reset(_impl->deviceRate);
    _impl->mastering = on;
  });
}

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  _impl->Locked([&] { _impl->Mix(out, frames); });
}

int AudioMixer::DeviceRate() const {
  _impl->Settle(true);
  return _impl->device ? _impl->deviceRate : 48000;
}

void AudioMixer::Collect() {
  _impl->Settle(false);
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
