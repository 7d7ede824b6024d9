#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_helper.h"

using namespace Engine;
using namespace KestFramework;

namespace {

AudioClipPtr Beep() {
  return AudioClip::Synthesize("beep", 0.5f, 8000, [](float) { return 0.1f; });
}

class AudioManagerTest : public ::testing::Test {
 protected:
  Runtime runtime;
};

TEST_F(AudioManagerTest, OneManagerWithMusicAndThreeSoundPlayersSurvivesLoads) {
  AudioManager& manager = AudioHelper::Instance();
  EXPECT_EQ(&AudioHelper::Instance(), &manager);
  EXPECT_EQ(manager.GetSceneObject().Name(), "KestFramework.AudioManager");
  EXPECT_EQ(manager.SoundPool().Pool().size(), 3u);
  ASSERT_NE(manager.Music(), nullptr);
  EXPECT_TRUE(manager.Music()->Loop());
  Registry::RegisterScene(0, "Empty", [] {});
  runtime.LoadSceneImmediate(0);
  EXPECT_EQ(&AudioHelper::Instance(), &manager);
}

TEST_F(AudioManagerTest, VolumesAreClampedAndApartFromEachOther) {
  AudioManager& manager = AudioHelper::Instance();
  AudioHelper::SetSoundVolume(1.5f);
  AudioHelper::SetMusicVolume(-1.0f);
  EXPECT_FLOAT_EQ(manager.SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(manager.Music()->Volume(), 0.0f);
  for (const auto& player : manager.SoundPool().Pool()) EXPECT_FLOAT_EQ(player->Volume(), 1.0f);

  AudioHelper::SetSoundVolume(0.25f);
  EXPECT_FLOAT_EQ(manager.Music()->Volume(), 0.0f) << "the sound volume leaves the music alone";
  AudioHelper::SetMusicVolume(0.5f);
  for (const auto& player : manager.SoundPool().Pool()) EXPECT_FLOAT_EQ(player->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(manager.Music()->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, SoundsPlayOnSeparatePlayersAndGrownPlayersKeepTheVolume) {
  AudioHelper::SetSoundVolume(0.0f);  // a muted game
  std::set<AudioSource*> used;
  for (int i = 0; i < 5; ++i) {
    AudioSource* player = AudioHelper::PlaySound(Beep());  // all in the same frame
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f) << "player " << i << " plays silent";
    used.insert(player);
  }
  EXPECT_EQ(used.size(), 5u);
  EXPECT_EQ(AudioHelper::Instance().SoundPool().Pool().size(), 5u);

  runtime.RunSeconds(1.0f);  // every beep has finished: players are free again
  EXPECT_EQ(used.count(AudioHelper::PlaySound(Beep())), 1u);
  EXPECT_EQ(AudioHelper::Instance().SoundPool().Pool().size(), 5u);

  AudioSource* music = AudioHelper::PlayMusic(Beep());
  EXPECT_EQ(music, AudioHelper::Instance().Music());
  runtime.RunSeconds(1.0f);
  EXPECT_TRUE(music->IsPlaying()) << "music loops";
}

}  // namespace
