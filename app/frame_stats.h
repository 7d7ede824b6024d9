#pragma once
// What the window's frames cost: each frame's work (step, draw, present; not the sleep that
// paces it) kept for a summary at exit, and the launch's milestones measured from the
// process's start, printed with --frame-stats and --timings.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Skerrow {

/// Frame times in milliseconds, summarised as median, p95, p99 and worst, with the range of
/// scales the 3D scene was drawn at.
class FrameStats {
 public:
  void Add(double milliseconds, float sceneScale = 1.0f);
  /// "frames 1800: median 7.9 ms, p95 9.1 ms, p99 11.0 ms, worst 14.2 ms; scene scale 0.70 to
  /// 1.00, median 0.80" ("frames 0" when empty; "scene scale 1.00" when it never moved).
  std::string Summary() const;
  /// The value below which `share` (0..1) of the frames lie, nearest-rank; 0 when empty.
  double Percentile(double share) const;

 private:
  std::vector<double> _frames;
  std::vector<float> _scales;
};

/// The launch as a player sees it: the first frame on screen, the first that draws more than
/// a clear (the splash's cover and title), the first frame of level 1 that takes input (the
/// transition cover gone), and the worst frame of that level's first second.
class LaunchTimings {
 public:
  using Clock = std::chrono::steady_clock;
  LaunchTimings();
  /// After each presented frame that started at `frameStart`, took `milliseconds` and made
  /// `drawCalls` draws.
  void OnFramePresented(Engine::Runtime& runtime, Clock::time_point frameStart, double milliseconds, int drawCalls);
  /// The milestones in milliseconds from the process's start, one per line.
  std::string Report() const;

 private:
  double SinceStart(Clock::time_point when) const;

  Clock::time_point _processStart;
  std::optional<double> _firstPresented, _firstDrawn, _levelShown, _firstInteractive;
  std::optional<Clock::time_point> _levelStart;
  double _worstFirstSecond = 0.0;
  int _levelScene = -1;
};

}  // namespace Skerrow
