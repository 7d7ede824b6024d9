#pragma once
// The game's sound effects are made, not recorded: each is a few layers of an oscillator or
// noise, shaped by an envelope, swept in pitch and filtered, then summed and scaled so its
// loudest sample sits at the preset's volume. Rendering is deterministic (noise comes from
// the preset's own seed, never from the game's random numbers).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

/// One voice of an effect.
struct EffectLayer {
  Waveform wave = Waveform::Sine;
  /// Seconds from the effect's start to this layer's, and the layer's length (0: to the end).
  float delay = 0.0f;
  float length = 0.0f;
  /// Pitch at the start and at the end of the layer, in Hz; the sweep is exponential.
  float frequency = 440.0f;
  float frequencyEnd = 0.0f;  // 0: no sweep
  /// Semitone offsets played in turn, `stepSeconds` each (an arpeggio); empty: one pitch.
  std::vector<float> steps;
  float stepSeconds = 0.1f;
  /// Pitch wobble: depth in semitones at `vibratoRate` Hz.
  float vibratoDepth = 0.0f;
  float vibratoRate = 6.0f;
  /// Envelope in seconds; sustain is a level from 0 to 1 held until `release` before the end.
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.1f;
  float gain = 1.0f;
  /// Resonant filter whose cutoff sweeps exponentially from `cutoff` to `cutoffEnd` (0: fixed).
  FilterType filter = FilterType::None;
  float cutoff = 2000.0f;
  float cutoffEnd = 0.0f;
  float resonance = 0.7f;  // Q
};

struct EffectPreset {
  std::string name;
  /// Seconds.
  float duration = 0.3f;
  /// Peak level of the rendered effect, 0 to 1 (effects are mixed low).
  float volume = 0.3f;
  std::vector<EffectLayer> layers;
  uint32_t seed = 1;
};

class EffectSynth {
 public:
  /// The preset's mono samples at `sampleRate`: round(duration * rate) of them, peaking at volume.
  static std::vector<float> Render(const EffectPreset& preset, int sampleRate);
  /// The same as a clip named after the preset.
  static AudioClipPtr MakeClip(const EffectPreset& preset, int sampleRate);
};

}  // namespace Engine
