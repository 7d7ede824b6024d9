#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/utils/array_extensions.h"
#include "framework/utils/kest_random.h"
#include "framework/utils/list_extensions.h"

using namespace KestFramework;

namespace {

// Seeded streams make the counts below repeatable; the game itself reads the system source.
class SeededRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Random::SetCryptoSeed(20240601);
    Engine::Random::InitState(7);
  }
  void TearDown() override { Engine::Random::SetCryptoSeed(std::nullopt); }
};

using ShuffleTest = SeededRandomTest;

TEST_F(ShuffleTest, EveryPermutationOfThreeIsEquallyLikely) {
  std::map<std::vector<int>, int> counts;
  const int rounds = 6000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    ++counts[list];
  }
  ASSERT_EQ(counts.size(), 6u);
  // Chi-square with 5 degrees of freedom: above 20.5 happens by chance once in a thousand runs.
  double chiSquare = 0;
  for (const auto& [permutation, count] : counts) chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
  EXPECT_LT(chiSquare, 20.5);
}

TEST_F(ShuffleTest, ShortListsStayAndLongOnesArePermuted) {
  std::vector<int> none;
  std::vector<int> one{9};
  ListExtensions::Shuffle(none);
  ListExtensions::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{9});

  // One byte per draw cannot serve more than 255 elements; such a list must still shuffle
  // (and not spin forever rejecting every byte).
  for (size_t size : {size_t{255}, size_t{256}, size_t{1000}}) {
    std::vector<int> many(size);
    std::iota(many.begin(), many.end(), 0);
    std::array<int, 4> firstFour{};
    ArrayExtensions::Shuffle(many);
    std::copy_n(many.begin(), 4, firstFour.begin());
    EXPECT_NE(firstFour, (std::array<int, 4>{0, 1, 2, 3})) << size;
    std::sort(many.begin(), many.end());
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(many[i], static_cast<int>(i)) << size;
  }
}

TEST(CollectionTest, PicksClampAndRefuseAnEmptyCollection) {
  std::vector<std::string> list{"a", "b", "c"};
  int array[] = {10, 20, 30};
  EXPECT_EQ(ListExtensions::GetClamp(list, 10), "c");
  EXPECT_EQ(ListExtensions::GetClamp(list, 1), "b");
  EXPECT_EQ(ArrayExtensions::GetClamp(array, -1), 10);
  EXPECT_EQ(ArrayExtensions::First(array), 10);
  EXPECT_EQ(ArrayExtensions::Last(array), 30);
  EXPECT_EQ(ListExtensions::Last(list), "c");
  ArrayExtensions::Last(array) = 31;  // the element itself, not a copy
  EXPECT_EQ(array[2], 31);

  std::vector<int> empty;
  EXPECT_THROW(ListExtensions::First(empty), std::out_of_range);
  EXPECT_THROW(ListExtensions::Last(empty), std::out_of_range);
  EXPECT_THROW(ListExtensions::GetClamp(empty, 0), std::out_of_range);
  EXPECT_THROW(ArrayExtensions::GetRandom(empty), std::out_of_range);

  for (int index : {-1, 3, 100}) EXPECT_TRUE(ListExtensions::IsOutOfRange(list, index)) << index;
  for (int index : {0, 2}) EXPECT_FALSE(ListExtensions::IsOutOfRange(list, index)) << index;
}

TEST_F(SeededRandomTest, GetRandomReachesEveryElementAndOnlyThose) {
  const std::array<char, 3> emojis{'x', 'y', 'z'};
  std::map<char, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[ArrayExtensions::GetRandom(emojis)];
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& [emoji, count] : seen) EXPECT_GT(count, 50) << emoji;
}

TEST(CollectionTest, CloneUsesTheElementsOwnCloneAndGivesNothingForNothing) {
  struct Piece {
    int coins = 0;
    bool cloned = false;
    Piece Clone() const { return Piece{coins, true}; }
  };
  EXPECT_FALSE(ListExtensions::Clone<Piece>(nullptr).has_value());
  std::vector<Piece> pieces{{5}, {7}};
  auto copy = ListExtensions::Clone(&pieces);
  ASSERT_TRUE(copy.has_value());
  ASSERT_EQ(copy->size(), 2u);
  EXPECT_EQ((*copy)[1].coins, 7);
  EXPECT_TRUE((*copy)[0].cloned);

  std::vector<int> plain{1, 2};
  EXPECT_EQ(*ListExtensions::Clone(&plain), plain);
}

enum class Tier : int { Miss = 0, OK = 1, Great = 2, Perfect = 3 };
enum class Sparse : int8_t { Low = -3, Zero = 0, High = 100 };

TEST_F(SeededRandomTest, KestRandomDrawsOnlyDeclaredValuesAndBothSigns) {
  std::map<Sparse, int> sparse;
  std::map<Tier, int> tiers;
  std::map<int, int> signs;
  for (int i = 0; i < 400; ++i) {
    ++sparse[KestRandom::EnumValue<Sparse>()];
    ++tiers[KestRandom::EnumValue<Tier>()];
    ++signs[KestRandom::SignInt()];
    ++signs[static_cast<int>(KestRandom::SignFloat()) * 10];
  }
  EXPECT_EQ(sparse.size(), 3u);
  EXPECT_EQ(tiers.size(), 4u);
  EXPECT_EQ(signs.size(), 4u);
  for (const auto& [sign, count] : signs) EXPECT_TRUE(sign == 1 || sign == -1 || sign == 10 || sign == -10) << sign;
  EXPECT_FALSE(KestRandom::Bool(0.0f));
}

TEST(EnumNamesTest, ValuesAndNamesAreReadFromTheDeclaration) {
  static_assert(EnumName(Tier::Great) == "Great");
  static_assert(EnumName(static_cast<Tier>(9)).empty());
  static_assert(EnumValues<Sparse>().size() == 3);
  EXPECT_EQ(EnumValues<Sparse>()[0], Sparse::Low);
  EXPECT_EQ(EnumValues<Sparse>()[2], Sparse::High);
}

}  // namespace
