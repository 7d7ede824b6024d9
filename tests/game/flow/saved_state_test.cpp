#include <gtest/gtest.h>

#include <vector>

#include "engine/core/files.h"
#include "game/save/data_manager.h"
#include "game/flow/temp_folders.h"

using namespace Skerrow;
using nlohmann::json;

namespace {

class SavedStateTest : public SkerrowTest::TempFolders {
 protected:
  json ReadSaved(const char* name) const {
    auto bytes = Engine::Files::ReadAllBytes(DataFolder() / name);
    EXPECT_TRUE(bytes) << name << " was not written";
    return bytes ? json::from_cbor(*bytes) : json();
  }
  void WriteSaved(const char* name, const json& record) const {
    WriteBytes(DataFolder() / name, json::to_cbor(record));
  }
};

TEST_F(SavedStateTest, FirstLaunchStartsFromTheDefaultsAndWritesNothing) {
  DataManager::Init();
  GameProgress& progress = DataManager::GameProgress();
  EXPECT_EQ(progress.LevelIndex(), 0);
  EXPECT_EQ(progress.HPLevel(), 0);
  EXPECT_EQ(progress.DamageLevel(), 0);
  EXPECT_EQ(progress.Coin(), 0);
  EXPECT_FALSE(progress.JackpotLevel());
  GameSettings& settings = DataManager::GameSettings();
  EXPECT_TRUE(settings.SoundEnabled().Data());
  EXPECT_TRUE(settings.MusicEnabled().Data());
  EXPECT_TRUE(settings.VibrationEnabled().Data());

  EXPECT_EQ(&DataManager::GameProgress(), &progress) << "later accesses return the same record";
  EXPECT_EQ(&DataManager::GameSettings(), &settings);
  EXPECT_TRUE(std::filesystem::is_empty(DataFolder())) << "only Save writes";
}

TEST_F(SavedStateTest, SaveWritesEachRecordUnderItsFieldNamesAndLoadsItBack) {
  GameProgress& progress = DataManager::GameProgress();
  progress.SetLevelIndex(7);
  progress.SetHPLevel(2);
  progress.SetDamageLevel(3);
  progress.SetCoin(120);
  progress.SetJackpotLevel(true);
  int heard = 0;
  progress.CoinData().OnDataChanged += Callback<int>::FromFunctor([&](int) { ++heard; });
  DataManager::GameSettings().MusicEnabled().SetData(false);

  DataManager::Save();

  EXPECT_EQ(ReadSaved("GameProgress"), (json{{"_level", 7},
                                             {"_hpLevel", 2},
                                             {"_damageLevel", 3},
                                             {"_coin", {{"_data", 120}}},
                                             {"_jackpotLevel", true}}));
  EXPECT_EQ(ReadSaved("GameSettings"), (json{{"_soundEnabled", {{"_data", true}}},
                                             {"_musicEnabled", {{"_data", false}}},
                                             {"_vibrationEnabled", {{"_data", true}}}}));

  DataManager::Reset();  // as at the next launch
  GameProgress& loaded = DataManager::GameProgress();
  EXPECT_EQ(loaded.LevelIndex(), 7);
  EXPECT_EQ(loaded.HPLevel(), 2);
  EXPECT_EQ(loaded.DamageLevel(), 3);
  EXPECT_EQ(loaded.Coin(), 120);
  EXPECT_TRUE(loaded.JackpotLevel());
  EXPECT_TRUE(loaded.CoinData().OnDataChanged.IsEmpty()) << "listeners are never saved";
  EXPECT_TRUE(DataManager::GameSettings().SoundEnabled().Data());
  EXPECT_FALSE(DataManager::GameSettings().MusicEnabled().Data());
  EXPECT_TRUE(DataManager::GameSettings().VibrationEnabled().Data());
}

TEST_F(SavedStateTest, OlderFilesLoadWithDefaultsForTheFieldsTheyLack) {
  WriteSaved("GameProgress", json{{"_level", 4}, {"_hpLevel", 1}});  // written before coins existed
  WriteSaved("GameSettings", json{{"_soundEnabled", {{"_data", false}}}, {"_musicEnabled", nullptr}});
  DataManager::Init();

  EXPECT_EQ(DataManager::GameProgress().LevelIndex(), 4);
  EXPECT_EQ(DataManager::GameProgress().HPLevel(), 1);
  EXPECT_EQ(DataManager::GameProgress().Coin(), 0);
  EXPECT_FALSE(DataManager::GameProgress().JackpotLevel());
  EXPECT_FALSE(DataManager::GameSettings().SoundEnabled().Data());
  EXPECT_TRUE(DataManager::GameSettings().MusicEnabled().Data());
}

TEST_F(SavedStateTest, UnreadableFilesGiveFreshRecordsAndAreKeptAside) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"garbage", {0xff, 0x13, 0x00, 0x42}},
      {"a field of the wrong type", json::to_cbor(json{{"_level", "seven"}, {"_coin", {{"_data", 99}}}})},
      {"a coin holder without its value", json::to_cbor(json{{"_level", 3}, {"_coin", json::object()}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataManager::Reset();
    std::filesystem::remove(DataFolder() / "GameProgress.damaged");
    WriteBytes(DataFolder() / "GameProgress", c.bytes);

    EXPECT_EQ(DataManager::GameProgress().LevelIndex(), 0);
    EXPECT_EQ(DataManager::GameProgress().Coin(), 0);
    EXPECT_EQ(Engine::Files::ReadAllBytes(DataFolder() / "GameProgress.damaged"), c.bytes);
  }
}

TEST_F(SavedStateTest, CoinListenersHearOnlyRealChanges) {
  GameProgress& progress = DataManager::GameProgress();
  progress.SetCoin(5);
  std::vector<int> heard;
  progress.CoinData().OnDataChanged += Callback<int>::FromFunctor([&](int value) {
    heard.push_back(value);
    EXPECT_EQ(progress.Coin(), value) << "listeners read the new value";
  });

  progress.SetCoin(5);
  EXPECT_TRUE(heard.empty());
  progress.SetCoin(6);
  EXPECT_EQ(heard, std::vector<int>{6});
}

TEST_F(SavedStateTest, ClearDeletesTheFilesButKeepsTheRecordsForTheNextSave) {
  DataManager::GameProgress().SetCoin(30);
  DataManager::Save();
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / "GameProgress"));
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / "GameSettings"));

  DataManager::Clear();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "GameProgress"));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "GameSettings"));
  EXPECT_EQ(DataManager::GameProgress().Coin(), 30);

  DataManager::Save();
  EXPECT_EQ(ReadSaved("GameProgress")["_coin"]["_data"], 30);
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "GameSettings"));
}

}  // namespace
