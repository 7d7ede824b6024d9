#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"

namespace {

using Engine::Haptics;
using Engine::HapticType;

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() { Haptics::Reset(); }
  ~HapticsTest() override {
    Haptics::Reset();
    Haptics::Shutdown();
  }
};

TEST_F(HapticsTest, EachPulseIsCountedByType) {
  Haptics::Play(HapticType::Light);
  Haptics::Play(HapticType::Light);
  Haptics::Play(HapticType::Medium);
  Haptics::Play(HapticType::Failure);
  EXPECT_EQ(Haptics::Count(HapticType::Light), 2);
  EXPECT_EQ(Haptics::Count(HapticType::Medium), 1);
  EXPECT_EQ(Haptics::Count(HapticType::Failure), 1);
  Haptics::Reset();
  EXPECT_EQ(Haptics::Count(HapticType::Light), 0);
}

TEST_F(HapticsTest, WithHapticsOffNoPulseIsCounted) {
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::Enabled());
  for (HapticType type : {HapticType::Light, HapticType::Medium, HapticType::Failure}) Haptics::Play(type);
  for (HapticType type : {HapticType::Light, HapticType::Medium, HapticType::Failure})
    EXPECT_EQ(Haptics::Count(type), 0);
  Haptics::SetEnabled(true);
  Haptics::Play(HapticType::Medium);
  EXPECT_EQ(Haptics::Count(HapticType::Medium), 1) << "switched back on, pulses come again";
}

}  // namespace
