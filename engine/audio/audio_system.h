#pragma once
// The runtime's side of audio: it advances every enabled source once a frame on real time
// and holds the sound device open while the runtime lives (opened at the first play).
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

class AudioSource;

class AudioSystem : public System {
 public:
  AudioSystem() = default;
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  /// Opens the device for this runtime if it is not yet (a source is about to play).
  void EnsureDevice();

  void OnAfterUpdate() override;

 private:
  std::vector<Ref<AudioSource>> _sources;
  bool _deviceHeld = false;
};

}  // namespace Engine
