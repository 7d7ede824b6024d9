#pragma once
// Sound as samples: floats in [-1, 1], interleaved by channel (mono or stereo). Clips come
// from WAV files, from 16-bit samples, or are made by a function of time (the game's own
// synthesised effects). A clip held for the whole run keeps 16 bits a sample (To16Bit).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A sound that cannot be read; the message names the file and what is wrong with it.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AudioClip {
 public:
  /// Throws AudioError for a channel count other than 1 or 2, a rate of 0, or a sample count
  /// that is not a whole number of frames.
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

  /// 16-bit samples, interleaved.
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples, int channels,
                                                    int sampleRate);
  /// A RIFF WAVE file of 8-, 16-, 24- or 32-bit PCM or 32-bit float samples, mono or stereo;
  /// the clip is named after the file's stem ("click" for sounds/click.wav).
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);
  /// The same from the file's bytes; `name` is what errors call it.
  static std::shared_ptr<const AudioClip> FromWavBytes(const std::string& name, const std::vector<uint8_t>& bytes);
  /// A mono clip `seconds` long whose sample at time t (seconds) is generator(t), clamped to [-1, 1].
  static std::shared_ptr<const AudioClip> Synthesize(std::string name, float seconds, int sampleRate,
                                                     const std::function<float(float)>& generator);

  /// The same sound kept as 16-bit samples, half the memory of floats and as much as a phone's
  /// speaker plays: for clips held through the whole run (the effects, the music loops).
  /// Samples() of the copy is empty; Sample() and FloatSamples() read it.
  std::shared_ptr<const AudioClip> To16Bit() const;

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  /// Samples per channel.
  int Frames() const { return static_cast<int>(SampleCount()) / _channels; }
  /// Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
  /// The float samples; empty for a clip that keeps 16 bits.
  const std::vector<float>& Samples() const { return _samples; }
  /// Samples of every channel, interleaved.
  size_t SampleCount() const { return _pcm16.empty() ? _samples.size() : _pcm16.size(); }
  /// Sample `index` (interleaved) in [-1, 1], however the clip keeps it.
  float Sample(size_t index) const {
    return _pcm16.empty() ? _samples[index] : static_cast<float>(_pcm16[index]) * (1.0f / 32768.0f);
  }
  /// Every sample as a float, a copy (for writing the clip out).
  std::vector<float> FloatSamples() const;

 private:
  /// `name` is what errors call the source (a path); the clip is called `clipName`.
  static std::shared_ptr<const AudioClip> DecodeWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                                    std::string clipName);

  std::string _name;
  std::vector<float> _samples;
  std::vector<int16_t> _pcm16;  // instead of _samples in a clip made by To16Bit
  int _channels;
  int _sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
