#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "framework/core/lifecycle_asset.h"
#include "framework/core/singleton_asset.h"
#include "temp_folder.h"

using KestFramework::LifecycleAsset;
using KestFramework::SingletonAsset;

namespace {

std::vector<std::string> g_events;

class TuningAsset : public SingletonAsset<TuningAsset>, public LifecycleAsset {
 public:
  static constexpr const char* TypeName = "Skerrow.TuningAsset";
  static std::unique_ptr<TuningAsset> FromJson(const nlohmann::json& json, const std::string& file) {
    auto asset = std::make_unique<TuningAsset>();
    asset->speed = json.value("_speed", 1.0f);
    asset->file = file;
    return asset;
  }
  void OnBegin() override { g_events.push_back("begin " + std::to_string(speed)); }
  void OnEnd() override { g_events.push_back("end " + std::to_string(speed)); }

  float speed = 1.0f;
  std::string file;
};

class SingletonAssetTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    g_events.clear();
    Engine::Resources::SetRoot(folder);
  }
  void TearDown() override {
    TuningAsset::SetInstance(nullptr);
    Engine::Resources::SetRoot(std::nullopt);
    TempFolderTest::TearDown();
  }
};

TEST_F(SingletonAssetTest, LoadsByTypeNameOnceRetriesWhileMissingAndRunsItsHooks) {
  EXPECT_EQ(TuningAsset::Instance(), nullptr) << "no asset yet: none, and no error";

  std::filesystem::create_directories(folder / "SingletonAssets");
  std::ofstream(folder / "SingletonAssets" / "Skerrow.TuningAsset.json") << R"({"_speed": 2.5})";
  TuningAsset* asset = TuningAsset::Instance();
  ASSERT_NE(asset, nullptr) << "the next access tries again";
  EXPECT_FLOAT_EQ(asset->speed, 2.5f);
  EXPECT_NE(asset->file.find("SingletonAssets/Skerrow.TuningAsset.json"), std::string::npos);
  EXPECT_EQ(TuningAsset::Instance(), asset);

  TuningAsset::SetInstance(nullptr);
  EXPECT_EQ(g_events, (std::vector<std::string>{"begin 2.500000", "end 2.500000"}));
}

}  // namespace
