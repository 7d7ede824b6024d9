#pragma once
// A player of one clip on a scene object: play, stop, loop, volume. Its playing state
// follows real time (time scale and slow motion do not stretch sound), and it is the same
// with or without a sound device.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  /// A new clip stops the one playing.
  void SetClip(AudioClipPtr clip);
  /// Plays the clip from its start (again, if it was playing). Without a clip nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  float Volume() const { return _volume; }
  /// Clamped to [0, 1] (not a number counts as 0).
  void SetVolume(float volume);
  /// Playback speed, 2 an octave up; clamped to [0.25, 4]. It stays for the next clips too.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  /// Seconds into the clip.
  float Time() const { return _time; }

  /// Real seconds of play since the last frame (the audio system calls it once a frame).
  void Advance(float unscaledDeltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  AudioClipPtr _clip;
  bool _playing = false;
  bool _loop = false;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  float _time = 0.0f;
  int _voice = 0;
  int _startFrame = -1;
};

}  // namespace Engine
