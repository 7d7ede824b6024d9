#include "app/frame_stats.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/scenes/game_scenes.h"
#include "engine/core/runtime.h"
#include "framework/transitions/scene_transition_config.h"
#include "framework/transitions/scene_transition_manager.h"

namespace Skerrow {

namespace {

// How long this process has run, from the kernel's record of its start (in clock ticks, so to
// about 10 ms); nullopt where /proc cannot tell.
std::optional<double> ProcessAgeSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold spaces: count fields after its closing one.
  size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Fields 3 to 21, then the start time (field 22).
  for (int i = 3; i <= 21 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return std::nullopt;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return std::max(0.0, static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / ticks);
}

}  // namespace

double FrameStats::Percentile(double share) const {
  if (_frames.empty()) return 0.0;
  std::vector<double> sorted = _frames;
  std::sort(sorted.begin(), sorted.end());
  const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
  const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

void FrameStats::Add(double milliseconds, float sceneScale) {
  _frames.push_back(milliseconds);
  _scales.push_back(sceneScale);
}

std::string FrameStats::Summary() const {
  char line[240];
  if (_frames.empty()) return "frames 0";
  int length = std::snprintf(line, sizeof line, "frames %zu: median %.1f ms, p95 %.1f ms, p99 %.1f ms, worst %.1f ms",
                             _frames.size(), Percentile(0.5), Percentile(0.95), Percentile(0.99), Percentile(1.0));
  std::vector<float> scales = _scales;
  std::sort(scales.begin(), scales.end());
  const size_t size = sizeof line - static_cast<size_t>(length);
  if (scales.front() == scales.back())
    std::snprintf(line + length, size, "; scene scale %.2f", static_cast<double>(scales.front()));
  else
    std::snprintf(line + length, size, "; scene scale %.2f to %.2f, median %.2f", static_cast<double>(scales.front()),
                  static_cast<double>(scales.back()), static_cast<double>(scales[(scales.size() - 1) / 2]));
  return line;
}

LaunchTimings::LaunchTimings() {
  const Clock::time_point now = Clock::now();
  std::optional<double> age = ProcessAgeSeconds();
  _processStart = now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age.value_or(0.0)));
}

double LaunchTimings::SinceStart(Clock::time_point when) const {
  return std::chrono::duration<double, std::milli>(when - _processStart).count();
}

void LaunchTimings::OnFramePresented(Engine::Runtime& runtime, Clock::time_point frameStart, double milliseconds,
                                     int drawCalls) {
  const Clock::time_point now = Clock::now();
  if (!_firstPresented) _firstPresented = SinceStart(now);
  if (!_firstDrawn && drawCalls > 0) _firstDrawn = SinceStart(now);
  // The first scene only hands over to the level; the level's first frame starts its clock.
  if (_levelScene < 0 && runtime.ActiveSceneIndex() != Content::GameScenes::StartupIndex) {
    _levelScene = runtime.ActiveSceneIndex();
    _levelShown = SinceStart(now);
    _levelStart = frameStart;
  }
  if (!_levelStart) return;
  if (frameStart - *_levelStart < std::chrono::seconds(1))
    _worstFirstSecond = std::max(_worstFirstSecond, milliseconds);
  auto* transition = KestFramework::SceneTransitionManager::Instance();
  const bool covered = transition && transition->CurrentState() != KestFramework::SceneTransitionManager::State::Idle;
  if (!_firstInteractive && !covered) _firstInteractive = SinceStart(now);
}

std::string LaunchTimings::Report() const {
  auto value = [](const std::optional<double>& ms) {
    char text[32];
    if (!ms) return std::string("not reached");
    std::snprintf(text, sizeof text, "%.0f ms", *ms);
    return std::string(text);
  };
  char splash[32], worst[32];
  std::snprintf(splash, sizeof splash, "%.0f ms",
                1000.0 * (KestFramework::SceneTransitionConfig::FadeInDuration() +
                          KestFramework::SceneTransitionConfig::LoadingDuration() +
                          KestFramework::SceneTransitionConfig::FadeOutDuration()));
  std::snprintf(worst, sizeof worst, "%.1f ms", _worstFirstSecond);
  return "timings (from the process's start):\n  first presented frame: " + value(_firstPresented) +
         "\n  first frame that draws more than a clear: " + value(_firstDrawn) +
         "\n  first frame of level 1: " + value(_levelShown) +
         "\n  first interactive frame of level 1: " + value(_firstInteractive) + " (splash " + splash +
         ")\n  worst frame in level 1's first second: " +
         (_levelStart ? std::string(worst) : std::string("not reached"));
}

}  // namespace Skerrow
