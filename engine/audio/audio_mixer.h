#pragma once
// The one sound device of the process, mixing every playing voice into it (SDL audio,
// behind this header). When there is no device (no sound card, SDL_AUDIODRIVER=dummy in a
// test, or the device fails to open) voices are accepted and dropped: the game runs the
// same, only silent. Voices are started, changed and stopped from the main thread.
// The device opens in the background (finding out there is none can take a tenth of a
// second); voices started meanwhile play once it is open.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

class AudioMixer {
 public:
  /// The process's mixer.
  static AudioMixer& Instance();

  /// Opens the device for one more user (the first opens it); Release closes it after the last.
  void Acquire();
  /// While held, the device is opened only once the hold ends (or something waits for it):
  /// a window holds it until its first frame is on screen, so that the sound drivers' start
  /// (loading libraries, reading their configuration, looking for a server) does not slow
  /// the graphics driver's. Voices started meanwhile wait, as while it opens.
  void HoldOpening(bool hold);
  void Release();
  /// A device is open and playing (waits for the opening to end).
  bool HasDevice() const;
  /// Voices are heard: a device is open, or the mixer renders off line (waits for the
  /// opening to end).
  bool IsAudible() const;
  /// The device is still being opened: HasDevice and IsAudible would wait for it.
  bool Opening() const;
  /// While paused (the application in the background) the mix is silence and every voice
  /// keeps its place.
  void SetPaused(bool paused);
  bool Paused() const;

  /// Starts a voice; the id changes it later. Ids are never 0.
  int Start(AudioClipPtr clip, float volume, bool loop);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  void SetLoop(int voice, bool loop);
  /// Plays the voice faster (higher) or slower (lower): 2 is an octave up. Above 0.
  void SetPitch(int voice, float pitch);
  /// Voices the device is still sounding (0 without a device).
  int ActiveVoices() const;
  /// Lets go of the clips of voices that have finished (main thread, once a frame).
  void Collect();

  /// Off line, the mixer opens no device and keeps its voices for Render: the headless twin
  /// of the device, for tests and for writing sound to a file. Set it before Acquire.
  void SetOffline(bool offline);
  /// Unheard, the mixer opens no device, mixes nothing and says nothing of it: for runs nobody
  /// listens to, such as the balance simulator's careers. Set it before Acquire.
  void SetUnheard(bool unheard);
  /// Mixes the next `frames` stereo frames of every voice into `out` (two floats a frame, at
  /// DeviceRate): what the device asks for on its own thread, done here on request.
  void Render(float* out, int frames);
  /// The master stage (on by default): the whole mix's gain to a phone's loudness and a
  /// look-ahead peak limiter under -2 dBFS, 2 ms late. Off, the sum is only clamped to +-1:
  /// what a test of the mixing itself reads.
  void SetMastering(bool on);
  /// Frames per second of the device (48000 off line; waits for the opening to end).
  int DeviceRate() const;

  ~AudioMixer();

 private:
  AudioMixer();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
