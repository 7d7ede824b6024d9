#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

constexpr size_t HeaderSize = 44;

void Header(uint8_t* h, int channels, int sampleRate, size_t samples) {
  const auto dataBytes = static_cast<uint32_t>(samples * 2);
  std::memcpy(h, "RIFF", 4);
  Put32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, static_cast<uint16_t>(channels));
  Put32(h + 24, static_cast<uint32_t>(sampleRate));
  Put32(h + 28, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(h + 32, static_cast<uint16_t>(channels * 2));
  Put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes);
}
}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int channels, int sampleRate)
    : _path(path), _out(path, std::ios::binary | std::ios::trunc), _channels(channels), _sampleRate(sampleRate) {
  if (!_out) throw AudioError(path.string() + ": cannot be written");
  uint8_t header[HeaderSize];
  Header(header, channels, sampleRate, 0);
  _out.write(reinterpret_cast<const char*>(header), HeaderSize);
}

WavWriter::~WavWriter() {
  try {
    Close();
  } catch (const AudioError&) {
  }
}

void WavWriter::Write(const float* samples, size_t count) {
  if (!_out.is_open()) return;
  _buffer.resize(count);
  for (size_t i = 0; i < count; ++i) {
    float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    _buffer[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
  // WAVE is little-endian, as is every machine the game runs on.
  _out.write(reinterpret_cast<const char*>(_buffer.data()), static_cast<std::streamsize>(count * sizeof(int16_t)));
  _samples += count;
}

void WavWriter::Close() {
  if (!_out.is_open()) return;
  uint8_t header[HeaderSize];
  Header(header, _channels, _sampleRate, _samples);
  _out.seekp(0);
  _out.write(reinterpret_cast<const char*>(header), HeaderSize);
  _out.close();
  if (_out.fail()) throw AudioError(_path.string() + ": writing it failed");
}

void WavWriter::WriteClip(const std::filesystem::path& path, const AudioClip& clip) {
  WavWriter writer(path, clip.Channels(), clip.SampleRate());
  const std::vector<float> samples = clip.FloatSamples();
  writer.Write(samples.data(), samples.size());
  writer.Close();
}

}  // namespace Engine
