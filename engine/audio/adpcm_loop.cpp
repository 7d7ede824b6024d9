#include "engine/audio/adpcm_loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

constexpr char Magic[8] = {'S', 'K', 'A', 'D', 'P', 'C', 'M', '1'};
constexpr size_t HeaderBytes = sizeof(Magic) + 4 + 1 + 4;
constexpr size_t ChannelStartBytes = 3;

constexpr std::array<int, 89> StepSizes{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> IndexSteps{-1, -1, -1, -1, 2, 4, 6, 8};

// The decoder's state; the encoder keeps the same, so both always agree.
struct Channel {
  int predicted = 0;
  int index = 0;

  int Apply(int nibble) {
    const int step = StepSizes[static_cast<size_t>(index)];
    int difference = step >> 3;
    if (nibble & 4) difference += step;
    if (nibble & 2) difference += step >> 1;
    if (nibble & 1) difference += step >> 2;
    predicted = std::clamp(predicted + ((nibble & 8) ? -difference : difference), -32768, 32767);
    index = std::clamp(index + IndexSteps[static_cast<size_t>(nibble & 7)], 0, 88);
    return predicted;
  }

  int Encode(int sample) {
    const int step = StepSizes[static_cast<size_t>(index)];
    int difference = sample - predicted;
    int nibble = 0;
    if (difference < 0) {
      nibble = 8;
      difference = -difference;
    }
    if (difference >= step) nibble |= 4, difference -= step;
    if (difference >= step >> 1) nibble |= 2, difference -= step >> 1;
    if (difference >= step >> 2) nibble |= 1;
    Apply(nibble);
    return nibble;
  }
};

int16_t ToInt16(float sample) { return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)); }

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
uint32_t GetU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

std::vector<uint8_t> AdpcmLoop::Encode(const AudioClip& clip) {
  const size_t channels = static_cast<size_t>(clip.Channels());
  const size_t frames = static_cast<size_t>(clip.Frames());
  const std::vector<float> samples = clip.FloatSamples();
  std::vector<uint8_t> out(Magic, Magic + sizeof(Magic));
  PutU32(out, static_cast<uint32_t>(clip.SampleRate()));
  out.push_back(static_cast<uint8_t>(channels));
  PutU32(out, static_cast<uint32_t>(frames));

  std::vector<std::vector<uint8_t>> coded(channels);
  for (size_t c = 0; c < channels; ++c) {
    auto sample = [&](size_t frame) { return ToInt16(samples[frame * channels + c]); };
    const int first = frames ? sample(0) : 0;
    // A first pass finds the step the coder settles on by the loop's end, where the next
    // round starts from; coded from there, the loop's start does not have to catch up.
    Channel probe{first, 0};
    for (size_t frame = 0; frame < frames; ++frame) probe.Encode(sample(frame));
    Channel coder{first, probe.index};
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first) & 0xFF));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first) >> 8));
    out.push_back(static_cast<uint8_t>(coder.index));
    coded[c].assign((frames + 1) / 2, 0);
    for (size_t frame = 0; frame < frames; ++frame)
      coded[c][frame / 2] |= static_cast<uint8_t>(coder.Encode(sample(frame)) << ((frame % 2) * 4));
  }
  for (const std::vector<uint8_t>& bytes : coded) out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

AudioClipPtr AdpcmLoop::Decode(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (bytes.size() < HeaderBytes || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0)
    throw AudioError(name + ": not a music loop (no SKADPCM1 header)");
  const uint32_t rate = GetU32(&bytes[8]);
  const size_t channels = bytes[12];
  const size_t frames = GetU32(&bytes[13]);
  if (channels != 1 && channels != 2)
    throw AudioError(name + ": " + std::to_string(channels) + " channels; a loop has 1 or 2");
  if (rate == 0) throw AudioError(name + ": a sample rate of 0");
  const size_t perChannel = (frames + 1) / 2;
  const size_t expected = HeaderBytes + channels * (ChannelStartBytes + perChannel);
  if (bytes.size() != expected)
    throw AudioError(name + ": " + std::to_string(bytes.size()) + " bytes where " + std::to_string(frames) +
                     " frames take " + std::to_string(expected) + " (cut short or padded)");

  std::vector<float> samples(frames * channels);
  const uint8_t* data = &bytes[HeaderBytes + channels * ChannelStartBytes];
  for (size_t c = 0; c < channels; ++c) {
    const uint8_t* start = &bytes[HeaderBytes + c * ChannelStartBytes];
    Channel decoder{static_cast<int16_t>(start[0] | start[1] << 8), start[2]};
    if (decoder.index > 88)
      throw AudioError(name + ": channel " + std::to_string(c) + " starts at step " + std::to_string(decoder.index) +
                       ", above 88");
    const uint8_t* coded = data + c * perChannel;
    for (size_t frame = 0; frame < frames; ++frame) {
      const int nibble = (coded[frame / 2] >> ((frame % 2) * 4)) & 0xF;
      samples[frame * channels + c] = static_cast<float>(decoder.Apply(nibble)) / 32767.0f;
    }
  }
  return std::make_shared<const AudioClip>(name, std::move(samples), static_cast<int>(channels),
                                           static_cast<int>(rate));
}

}  // namespace Engine
