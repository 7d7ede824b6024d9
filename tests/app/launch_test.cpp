// The window's launch, on SDL's off-screen video driver (no display needed): the first frame
// goes up as soon as the window is open, showing the game as it booted, which is a clear;
// the splash's art, text and programs come with later frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The milestone's milliseconds in a --timings report, or -1 when it is missing.
int Milestone(const std::string& report, const std::string& name) {
  std::smatch found;
  if (!std::regex_search(report, found, std::regex(name + ": (\\d+) ms"))) return -1;
  return std::stoi(found[1]);
}

TEST(LaunchTest, TheFirstFrameIsOnScreenBeforeAnyFrameThatDraws) {
  const fs::path root = fs::temp_directory_path() / ("skerrow-launch-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  // GL and the video driver keep what they allocate until the process ends: not a leak of ours.
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 "
      "SKERROW_ASSETS='" SKERROW_SHIPPED_ASSETS "' '" SKERROW_EXECUTABLE "' --data-dir '" +
      (root / "data").string() + "' --timings --frames 3 > '" + (root / "out").string() + "' 2>&1";
  const int code = std::system(command.c_str());
  std::stringstream report;
  report << std::ifstream(root / "out").rdbuf();
  ASSERT_EQ(code, 0) << report.str();
  const int presented = Milestone(report.str(), "first presented frame");
  const int drawn = Milestone(report.str(), "first frame that draws more than a clear");
  ASSERT_GE(presented, 0) << report.str();
  ASSERT_GE(drawn, 0) << report.str();
  EXPECT_LT(presented, drawn) << report.str();
  fs::remove_all(root);
}

}  // namespace
