#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/utils/composite_format.h"
#include "framework/utils/kest_debug.h"

using namespace KestFramework;

namespace {

struct GameManager {
  static constexpr const char* TypeName = "Skerrow.GameManager";
};
enum class Tier { Miss, OK, Great, Perfect };

TEST(CompositeFormatTest, PlaceholdersTakeTheirArgumentsByIndex) {
  struct Case {
    std::string formatted, expected;
  };
  const Case cases[] = {
      {CompositeFormat::Format("LEVEL {0}", 12), "LEVEL 12"},
      {CompositeFormat::Format("x{0}", 3), "x3"},
      {CompositeFormat::Format("{1} before {0}, {1} again", "a", 2), "2 before a, 2 again"},
      {CompositeFormat::Format("{{0}} is literal", 5), "{0} is literal"},
      {CompositeFormat::Format("missing {2} and {x} stay", 1), "missing {2} and {x} stay"},
      {CompositeFormat::Format("unclosed {0", 1), "unclosed {0"},
      {CompositeFormat::Format("{0} {1} {2} {3}", 0.3f, true, Tier::Great, Engine::Vector2(1, 2.5f)),
       "0.3 true Great (1, 2.5)"},
      {CompositeFormat::Format("no arguments {0}"), "no arguments {0}"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.formatted, c.expected);
}

class KestDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KestDebugLog::SetSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
  }
  void TearDown() override { KestDebugLog::SetSink(nullptr); }
  std::vector<std::pair<LogLevel, std::string>> lines;
};

#ifndef NDEBUG
TEST_F(KestDebugTest, DebugBuildsLogFormattedLinesAtTheirLevels) {
  KestDebug::Log("{0} coins", 40);
  KestDebug::Log<GameManager>("level {0}", 2);
  KestDebug::LogWarning("w{0}", 1);
  KestDebug::LogError("e");
  KestDebug::AssertIfTrue(true, "true holds");
  KestDebug::AssertIfTrue(false, "never");
  KestDebug::AssertIfFalse(false, "false holds {0}", 1);
  KestDebug::AssertIfFalse(true, "never");
  using L = LogLevel;
  EXPECT_EQ(lines, (std::vector<std::pair<L, std::string>>{{L::Info, "40 coins"},
                                                           {L::Info, "[Skerrow.GameManager]:level 2"},
                                                           {L::Warning, "w1"},
                                                           {L::Error, "e"},
                                                           {L::Error, "true holds"},
                                                           {L::Error, "false holds 1"}}));
}
#endif

}  // namespace

// Compiled as a release build would compile it (see kest_debug_release.cpp).
namespace release_build {
int CountReleaseArgumentEvaluations();
}

namespace {

TEST_F(KestDebugTest, ReleaseBuildsDropTheCallsWithTheirArguments) {
  EXPECT_EQ(release_build::CountReleaseArgumentEvaluations(), 0);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
