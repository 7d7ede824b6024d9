#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"

namespace {

using namespace Engine;
using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

/// A WAVE file with the given format fields and sample bytes.
Bytes Wav(int format, int channels, int rate, int bits, const Bytes& data, bool withData = true) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // readers do not rely on the RIFF size
  PutTag(b, "WAVE");
  PutTag(b, "LIST");  // an unknown chunk of odd size, padded, to be skipped
  Put32(b, 3);
  b.insert(b.end(), {1, 2, 3, 0});
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, static_cast<uint32_t>(format));
  Put16(b, static_cast<uint32_t>(channels));
  Put32(b, static_cast<uint32_t>(rate));
  Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(b, static_cast<uint32_t>(channels * bits / 8));
  Put16(b, static_cast<uint32_t>(bits));
  if (withData) {
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
  }
  return b;
}

TEST(AudioClip, ReadsPcmAndFloatWavesOfEverySupportedDepth) {
  Bytes pcm16;
  for (int16_t s : {int16_t(0), int16_t(16384), int16_t(-32768), int16_t(32767)})
    Put16(pcm16, static_cast<uint16_t>(s));
  AudioClipPtr stereo = AudioClip::FromWavBytes("stereo.wav", Wav(1, 2, 44100, 16, pcm16));
  EXPECT_EQ(stereo->Channels(), 2);
  EXPECT_EQ(stereo->Frames(), 2);
  EXPECT_EQ(stereo->SampleRate(), 44100);
  EXPECT_EQ(stereo->Samples(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));

  AudioClipPtr eight = AudioClip::FromWavBytes("8.wav", Wav(1, 1, 8000, 8, Bytes{128, 255, 0}));
  EXPECT_EQ(eight->Samples(), (std::vector<float>{0.0f, 127.0f / 128.0f, -1.0f}));

  AudioClipPtr deep =
      AudioClip::FromWavBytes("24.wav", Wav(1, 1, 48000, 24, Bytes{0x00, 0x00, 0xC0, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(deep->Samples(), (std::vector<float>{-0.5f, 8388607.0f / 8388608.0f}));

  Bytes floats(8);
  float values[2] = {0.25f, 3.0f};  // out of range: clamped
  std::memcpy(floats.data(), values, 8);
  AudioClipPtr flt = AudioClip::FromWavBytes("f.wav", Wav(3, 1, 48000, 32, floats));
  EXPECT_EQ(flt->Samples(), (std::vector<float>{0.25f, 1.0f}));
  EXPECT_FLOAT_EQ(AudioClip::FromWavBytes("s.wav", Wav(1, 1, 100, 16, Bytes(100, 0)))->Length(), 0.5f);
}

TEST(AudioClip, BadFilesGiveAnErrorNamingTheFileAndTheFault) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  Case cases[] = {
      {"NotAWave", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAVE file"},
      {"NoData", Wav(1, 1, 8000, 16, {}, false), "no data chunk"},
      {"SixChannels", Wav(1, 6, 8000, 16, Bytes(12, 0)), "6 channels"},
      {"TwelveBits", Wav(1, 1, 8000, 12, Bytes(4, 0)), "12-bit"},
      {"Compressed", Wav(2, 1, 8000, 4, Bytes(4, 0)), "sample format 2"},
      {"NoRate", Wav(1, 1, 0, 16, Bytes(4, 0)), "sample rate of 0"},
  };
  for (const Case& c : cases) {
    try {
      AudioClip::FromWavBytes(std::string("sounds/") + c.what + ".wav", c.bytes);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const AudioError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(std::string("sounds/") + c.what + ".wav"), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(AudioClip, ATruncatedDataChunkKeepsTheWholeFramesThatArrived) {
  Bytes wav = Wav(1, 2, 8000, 16, Bytes(12, 0));
  wav.resize(wav.size() - 5);  // one and a quarter frames lost
  EXPECT_EQ(AudioClip::FromWavBytes("cut.wav", wav)->Frames(), 1);
}

TEST(AudioClip, LoadsAFileByPathAndNamesAMissingOne) {
  // A folder of its own: suites of other build folders may run at the same time.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skerrow-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::path path = folder / "skerrow_audio_test_click.wav";
  Bytes pcm;
  Put16(pcm, 1000);
  Bytes wav = Wav(1, 1, 8000, 16, pcm);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  EXPECT_EQ(AudioClip::LoadWav(path)->Name(), "skerrow_audio_test_click");
  std::filesystem::remove(path);
  try {
    AudioClip::LoadWav(path);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const AudioError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
  }
  std::filesystem::remove_all(folder);
}

TEST(AudioClip, SynthesisedClipsAreClampedAndClipsCheckTheirShape) {
  AudioClipPtr loud = AudioClip::Synthesize("Boom", 0.01f, 1000, [](float t) { return t < 0.005f ? 4.0f : -4.0f; });
  EXPECT_EQ(loud->Frames(), 10);
  EXPECT_EQ(loud->Samples().front(), 1.0f);
  EXPECT_EQ(loud->Samples().back(), -1.0f);
  EXPECT_THROW(AudioClip("Odd", std::vector<float>(3), 2, 44100), AudioError);
  EXPECT_THROW(AudioClip("Surround", std::vector<float>(6), 6, 44100), AudioError);
  EXPECT_THROW(AudioClip::Synthesize("Never", -1.0f, 1000, [](float) { return 0.0f; }), AudioError);
  EXPECT_EQ(AudioClip::FromInt16("Half", {16384, -16384}, 1, 8000)->Samples(), (std::vector<float>{0.5f, -0.5f}));
}

TEST(AudioClip, ASixteenBitCopyKeepsItsShapeAndEverySampleWithinAStep) {
  const AudioClip floats("Chord", {0.0f, 0.5f, -1.0f, 1.0f, 0.3f, -0.3f}, 2, 22050);
  AudioClipPtr compact = floats.To16Bit();
  EXPECT_EQ(compact->Name(), "Chord");
  EXPECT_EQ(compact->Channels(), 2);
  EXPECT_EQ(compact->SampleRate(), 22050);
  EXPECT_EQ(compact->Frames(), 3);
  EXPECT_TRUE(compact->Samples().empty()) << "no float copy is kept";
  const std::vector<float> back = compact->FloatSamples();
  ASSERT_EQ(back.size(), 6u);
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i], compact->Sample(i));
    EXPECT_NEAR(back[i], floats.Sample(i), 1.0f / 32768) << "sample " << i;
  }
  EXPECT_EQ(back[1], 0.5f);
  EXPECT_EQ(back[2], -1.0f);
  EXPECT_EQ(back[3], 32767.0f / 32768.0f) << "full scale is held at the top step";
  EXPECT_EQ(compact->To16Bit()->FloatSamples(), back) << "a second copy changes nothing";
}

}  // namespace
