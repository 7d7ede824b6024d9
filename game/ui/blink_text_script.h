#pragma once
// A text that blinks for ever: hidden for the delay, a fade in, shown for the stop duration,
// the same fade out, and again. One forward pass of its sequence is half the delay, the fade
// in and half the stop; the yoyo plays it back for the other half of the cycle.
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class BlinkTextScript : public KestFramework::CachedBehaviour {
 public:
  /// Seconds hidden between two blinks.
  float Delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }
  /// Seconds of each fade.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  /// Seconds fully shown.
  float StopDuration() const { return _stopDuration; }
  void SetStopDuration(float seconds) { _stopDuration = seconds; }
  Engine::Ease GetEase() const { return _ease; }
  void SetEase(Engine::Ease ease) { _ease = ease; }

  /// Starts the blink from the text's current colour. Throws std::logic_error without a text.
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  float _delay = 1.0f;
  float _duration = 0.5f;
  float _stopDuration = 1.0f;
  Engine::Ease _ease = Engine::Ease::Linear;
  Engine::Sequence _sequence;
};

}  // namespace Skerrow
