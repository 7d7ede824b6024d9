#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

[[noreturn]] void Fail(const std::string& name, const std::string& what) { throw AudioError(name + ": " + what); }

/// One sample of `bits` at `p`, as a float in [-1, 1].
float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float value;
    std::memcpy(&value, p, sizeof value);
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    case 16:
      return static_cast<float>(static_cast<int16_t>(Read16(p))) / 32768.0f;
    case 24: {
      int32_t value = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return static_cast<float>(value) / 8388608.0f;
    }
    default:
      return static_cast<float>(static_cast<int32_t>(Read32(p))) / 2147483648.0f;
  }
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
  if (channels != 1 && channels != 2)
    Fail(_name, std::to_string(channels) + " channels; only mono and stereo sounds are played");
  if (sampleRate <= 0) Fail(_name, "a sample rate of " + std::to_string(sampleRate));
  if (_samples.size() % static_cast<size_t>(channels) != 0) Fail(_name, "samples do not fill whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int channels, int sampleRate) {
  std::vector<float> floats(samples.size());
  std::transform(samples.begin(), samples.end(), floats.begin(),
                 [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return std::make_shared<const AudioClip>(std::move(name), std::move(floats), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::To16Bit() const {
  auto copy = std::make_shared<AudioClip>(_name, std::vector<float>{}, _channels, _sampleRate);
  copy->_pcm16.resize(SampleCount());
  for (size_t i = 0; i < copy->_pcm16.size(); ++i)
    copy->_pcm16[i] = static_cast<int16_t>(std::clamp(std::lround(Sample(i) * 32768.0f), -32768L, 32767L));
  return copy;
}

std::vector<float> AudioClip::FloatSamples() const {
  std::vector<float> floats(SampleCount());
  for (size_t i = 0; i < floats.size(); ++i) floats[i] = Sample(i);
  return floats;
}

std::shared_ptr<const AudioClip> AudioClip::Synthesize(std::string name, float seconds, int sampleRate,
                                                       const std::function<float(float)>& generator) {
  if (!(seconds >= 0.0f) || sampleRate <= 0) Fail(name, "cannot make a sound of " + std::to_string(seconds) + " s");
  size_t frames = static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) {
    float value = generator(static_cast<float>(static_cast<double>(i) / sampleRate));
    samples[i] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), 1, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
  std::string name = path.string();
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(name, "cannot be opened");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) Fail(name, "cannot be read");
  return DecodeWav(name, bytes, path.stem().string());
}

std::shared_ptr<const AudioClip> AudioClip::FromWavBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  return DecodeWav(name, bytes, name);
}

std::shared_ptr<const AudioClip> AudioClip::DecodeWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                                      std::string clipName) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    Fail(name, "not a WAVE file (no RIFF/WAVE header)");

  int format = 0, channels = 0, sampleRate = 0, bits = 0, blockAlign = 0;
  bool haveFormat = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // Chunks follow the header, each padded to an even size; a truncated last chunk is cut
  // at the end of the file rather than read past it.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = Read32(chunk + 4);
    size_t available = std::min(size, bytes.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (available < 16) Fail(name, "its format chunk is too short");
      format = Read16(chunk + 8);
      channels = Read16(chunk + 10);
      sampleRate = static_cast<int>(Read32(chunk + 12));
      blockAlign = Read16(chunk + 20);
      bits = Read16(chunk + 22);
      if (format == 0xFFFE && available >= 26) format = Read16(chunk + 32);  // extensible: the sub-format
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = available;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFormat) Fail(name, "has no format chunk");
  if (!data) Fail(name, "has no data chunk");
  bool isFloat = format == 3;
  if (format != 1 && !(isFloat && bits == 32))
    Fail(name, "uses sample format " + std::to_string(format) + " at " + std::to_string(bits) +
                   " bits; only PCM (8, 16, 24, 32 bits) and 32-bit float are read");
  if (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    Fail(name, "has " + std::to_string(bits) + "-bit samples; 8, 16, 24 or 32 are read");
  if (channels != 1 && channels != 2)
    Fail(name, "has " + std::to_string(channels) + " channels; only mono and stereo sounds are played");
  if (sampleRate <= 0) Fail(name, "has a sample rate of " + std::to_string(sampleRate));
  int bytesPerSample = bits / 8;
  if (blockAlign != bytesPerSample * channels) Fail(name, "has a block size that does not match its format");

  size_t frames = dataSize / static_cast<size_t>(blockAlign);
  std::vector<float> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = DecodeSample(data + i * static_cast<size_t>(bytesPerSample), bits, isFloat);
  return std::make_shared<const AudioClip>(std::move(clipName), std::move(samples), channels, sampleRate);
}

}  // namespace Engine
