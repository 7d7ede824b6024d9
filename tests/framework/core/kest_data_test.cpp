#include <gtest/gtest.h>

#include <vector>

#include "framework/core/kest_data.h"

using KestFramework::KestData;

namespace {

struct Coins {
  KestData<int>* data;
  std::vector<int> seen;  // (argument, Data() at the time) pairs, flattened
  void OnChanged(int value) {
    seen.push_back(value);
    seen.push_back(data->Data());
  }
};

TEST(KestDataTest, OnlyARealChangeIsStoredAndAnnounced) {
  KestData<int> coins(5);
  Coins first{&coins, {}}, second{&coins, {}};
  coins.OnDataChanged += Callback(&first, &Coins::OnChanged);
  coins.OnDataChanged += Callback(&second, &Coins::OnChanged);

  coins.SetData(5);
  EXPECT_TRUE(first.seen.empty());
  coins.SetData(6);
  EXPECT_EQ(first.seen, (std::vector<int>{6, 6})) << "called once, and Data already reads the new value";
  EXPECT_EQ(second.seen, (std::vector<int>{6, 6}));

  coins.OnDataChanged -= Callback(&first, &Coins::OnChanged);
  coins.SetData(7);
  EXPECT_EQ(first.seen.size(), 2u);
  EXPECT_EQ(second.seen, (std::vector<int>{6, 6, 7, 7}));
}

TEST(KestDataTest, OnlyTheValueIsPartOfTheSavedForm) {
  KestData<bool> sound(true);
  int calls = 0;
  sound.OnDataChanged += Callback<bool>::FromFunctor([&](bool) { ++calls; });
  nlohmann::json json = sound;
  EXPECT_EQ(json, (nlohmann::json{{"_data", true}}));

  auto loaded = json.get<KestData<bool>>();
  EXPECT_TRUE(loaded.Data());
  EXPECT_TRUE(loaded.OnDataChanged.IsEmpty());
  EXPECT_THROW((nlohmann::json{{"data", 1}}).get<KestData<bool>>(), nlohmann::json::exception);
}

}  // namespace
