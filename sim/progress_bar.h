#pragma once
// A one-line progress bar for long runs, redrawn in place on a terminal: levels done of all
// the careers' levels, levels per second, time left.
#include <chrono>
#include <ostream>

namespace Skerrow::Sim {

class ProgressBar {
 public:
  /// `total` level slots: careers times the levels each would play if it won them all.
  ProgressBar(std::ostream& out, long total, bool enabled);
  /// `done` slots finished; redraws at most ten times a second.
  void Update(long done);
  /// The bar at its last value, then a new line.
  void Finish();

 private:
  void Draw();

  std::ostream& _out;
  long _total;
  long _done = 0;
  bool _enabled;
  std::chrono::steady_clock::time_point _started;
  std::chrono::steady_clock::time_point _drawn;
};

}  // namespace Skerrow::Sim
