#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace {

using namespace Engine;

/// The mixer off line: no device, and the test asks for the samples the device would.
class Mixer : public ::testing::Test {
 protected:
  Mixer() : mixer(AudioMixer::Instance()) {
    mixer.SetOffline(true);
    mixer.SetMastering(false);  // the mixing itself, sample for sample
    mixer.Acquire();
  }
  ~Mixer() override {
    mixer.SetMastering(true);
    mixer.Release();
    mixer.SetOffline(false);
  }
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<size_t>(2 * frames), -9.0f);
    mixer.Render(out.data(), frames);
    return out;
  }
  static void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "sample " << i;
  }
  AudioMixer& mixer;
};

TEST_F(Mixer, ResamplesAStereoClipAtItsVolumeAndEndsIt) {
  // Two frames at half the device's rate: each is heard for two device frames, blended.
  auto clip = std::make_shared<AudioClip>("Blip", std::vector<float>{0.0f, 0.8f, 0.4f, 0.0f}, 2, 24000);
  mixer.Start(clip, 0.5f, false);
  ExpectSamples(Render(5), {0.0f, 0.4f, 0.1f, 0.2f, 0.2f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  mixer.Collect();
  ExpectSamples(Render(1), {0.0f, 0.0f});
}

TEST_F(Mixer, ASixteenBitClipPlaysAsItsFloatsDo) {
  auto clip = std::make_shared<AudioClip>("Blip", std::vector<float>{0.0f, 0.8f, 0.4f, -0.6f}, 2, 24000);
  mixer.Start(clip, 0.5f, false);
  const std::vector<float> fromFloats = Render(5);
  mixer.Collect();
  mixer.Start(clip->To16Bit(), 0.5f, false);
  const std::vector<float> fromInt16 = Render(5);
  ASSERT_EQ(fromInt16.size(), fromFloats.size());
  for (size_t i = 0; i < fromFloats.size(); ++i) EXPECT_NEAR(fromInt16[i], fromFloats[i], 1.0f / 32768) << i;
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(Mixer, PlaysMonoOnBothSidesLoopsAndClampsTheSum) {
  auto mono = std::make_shared<AudioClip>("Hum", std::vector<float>{0.2f, 0.6f}, 1, 48000);
  int hum = mixer.Start(mono, 1.0f, true);
  ExpectSamples(Render(3), {0.2f, 0.2f, 0.6f, 0.6f, 0.2f, 0.2f});
  auto loud = std::make_shared<AudioClip>("Boom", std::vector<float>{1.0f, 1.0f}, 1, 48000);
  mixer.Start(loud, 1.0f, false);
  ExpectSamples(Render(1), {1.0f, 1.0f});  // 0.6 + 1, held at 1
  mixer.SetVolume(hum, 0.5f);
  ExpectSamples(Render(1), {1.0f, 1.0f});  // 0.1 + 1, held at 1
  mixer.Stop(hum);
  ExpectSamples(Render(1), {0.0f, 0.0f});
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

}  // namespace

namespace {

TEST_F(Mixer, APausedMixIsSilentAndEveryVoiceKeepsItsPlace) {
  auto steps = std::make_shared<Engine::AudioClip>("Steps", std::vector<float>{0.1f, 0.2f, 0.3f}, 1, 48000);
  mixer.Start(steps, 1.0f, false);
  ExpectSamples(Render(1), {0.1f, 0.1f});
  mixer.SetPaused(true);
  ExpectSamples(Render(2), {0.0f, 0.0f, 0.0f, 0.0f});
  mixer.SetPaused(false);
  ExpectSamples(Render(2), {0.2f, 0.2f, 0.3f, 0.3f});
}

TEST_F(Mixer, AVoiceAtDoublePitchPlaysEveryOtherFrame) {
  auto ramp = std::make_shared<Engine::AudioClip>("Ramp", std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 1, 48000);
  int voice = mixer.Start(ramp, 1.0f, false);
  mixer.SetPitch(voice, 2.0f);
  ExpectSamples(Render(4), {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.0f, 0.0f});
}

}  // namespace

namespace {

TEST(MixerWithoutDevice, SaysOnceThatItPlaysSilentlyAndTakesVoicesAnyway) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Engine::AudioMixer& mixer = Engine::AudioMixer::Instance();
  auto clip = std::make_shared<Engine::AudioClip>("Beep", std::vector<float>{0.5f}, 1, 48000);
  for (int launch = 0; launch < 3; ++launch) {
    ::testing::internal::CaptureStderr();
    mixer.Acquire();
    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_FALSE(mixer.IsAudible());
    EXPECT_NE(mixer.Start(clip, 1.0f, false), 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    mixer.Release();
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The first launch of the process says it (unless an earlier test already did); later ones never.
    if (launch > 0) {
      EXPECT_EQ(said.find("playing silently"), std::string::npos) << said;
    }
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

namespace {

// The device opens in the background; what is started meanwhile is kept for it, and the
// opening's answer is the same whenever it is asked for.
TEST(MixerOpening, VoicesStartedWhileTheDeviceOpensPlayOnceItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine::AudioMixer& mixer = Engine::AudioMixer::Instance();
  auto clip = std::make_shared<Engine::AudioClip>("Hum", std::vector<float>(48000, 0.1f), 1, 48000);
  mixer.Acquire();
  const int voice = mixer.Start(clip, 1.0f, true);
  EXPECT_NE(voice, 0);
  EXPECT_TRUE(mixer.HasDevice());
  EXPECT_FALSE(mixer.Opening());
  EXPECT_TRUE(mixer.IsAudible());
  EXPECT_EQ(mixer.ActiveVoices(), 1);
  mixer.Release();
  EXPECT_FALSE(mixer.HasDevice());
  unsetenv("SDL_AUDIODRIVER");
}

// A window holds the opening until its first frame is up: the device is asked for but not
// opened, voices started meanwhile wait for it, and the hold's end (or a question that needs
// the device) opens it. A device asked for and given up while held is never opened.
TEST(MixerOpening, AHeldDeviceOpensWhenTheHoldEndsOrSomethingWaitsForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine::AudioMixer& mixer = Engine::AudioMixer::Instance();
  auto clip = std::make_shared<Engine::AudioClip>("Hum", std::vector<float>(48000, 0.1f), 1, 48000);
  for (const bool endedByTheHold : {true, false}) {
    SCOPED_TRACE(endedByTheHold ? "the hold ends" : "the device is waited for");
    mixer.HoldOpening(true);
    mixer.Acquire();
    EXPECT_TRUE(mixer.Opening());
    // Time enough for an opening that ignored the hold to have started SDL's audio.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened while held";
    EXPECT_NE(mixer.Start(clip, 1.0f, true), 0);
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    if (endedByTheHold) {
      mixer.HoldOpening(false);
      EXPECT_TRUE(mixer.Opening());  // on its way, in the background
    }
    EXPECT_TRUE(mixer.HasDevice());
    EXPECT_FALSE(mixer.Opening());
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    mixer.Release();
    mixer.HoldOpening(false);
  }

  mixer.HoldOpening(true);
  mixer.Acquire();
  mixer.Start(clip, 1.0f, true);
  mixer.Release();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(mixer.Opening());
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  mixer.HoldOpening(false);
  EXPECT_FALSE(mixer.Opening());
  EXPECT_FALSE(mixer.HasDevice());
  unsetenv("SDL_AUDIODRIVER");
}

// The master stage: a quiet voice comes out louder by the stage's gain, 2 ms late; a voice
// far too loud is held under the -2 dBFS ceiling with no sample over it, and the gain comes
// back once it has gone.
TEST_F(Mixer, TheMasterStageLiftsTheMixAndHoldsItsPeaksUnderTheCeiling) {
  mixer.SetMastering(true);
  constexpr int Late = 96;
  auto quiet = std::make_shared<AudioClip>("Quiet", std::vector<float>(4800, 0.1f), 1, 48000);
  mixer.Start(quiet, 1.0f, false);
  std::vector<float> out = Render(2000);
  EXPECT_EQ(out[0], 0.0f) << "nothing before the look-ahead has passed";
  const float lifted = out[2 * 1000];
  EXPECT_GT(lifted, 0.1f * 1.3f) << "lifted toward a phone's loudness";
  EXPECT_LT(lifted, 0.794f);
  Render(4800);
  mixer.Collect();

  auto loud = std::make_shared<AudioClip>("Loud", std::vector<float>(4800, 0.9f), 1, 48000);
  mixer.Start(loud, 1.0f, false);
  float peak = 0.0f;
  for (float sample : Render(4800 + Late)) peak = std::max(peak, std::abs(sample));
  EXPECT_LE(peak, 0.794f + 1e-6f);
  EXPECT_GT(peak, 0.7f) << "held at the ceiling, not silenced";
  mixer.Collect();
  mixer.Start(std::make_shared<AudioClip>("Long", std::vector<float>(48000, 0.1f), 1, 48000), 1.0f, false);
  Render(24000);  // the gain recovers over a fraction of a second
  EXPECT_NEAR(Render(1)[0], lifted, 0.01f);
}

}  // namespace
