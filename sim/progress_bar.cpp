#include "sim/progress_bar.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Skerrow::Sim {

namespace {
constexpr int Width = 30;
constexpr auto RedrawEvery = std::chrono::milliseconds(100);

std::string Clock(double seconds) {
  const long whole = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}
}  // namespace

ProgressBar::ProgressBar(std::ostream& out, long total, bool enabled)
    : _out(out), _total(std::max(1L, total)), _enabled(enabled), _started(std::chrono::steady_clock::now()) {}

void ProgressBar::Update(long done) {
  _done = done;
  if (!_enabled) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - _drawn < RedrawEvery) return;
  _drawn = now;
  Draw();
}

void ProgressBar::Finish() {
  if (!_enabled) return;
  Draw();
  _out << '\n' << std::flush;
}

void ProgressBar::Draw() {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
  const double share = std::min(1.0, static_cast<double>(_done) / _total);
  const int filled = static_cast<int>(share * Width);
  const double rate = elapsed > 0.0 ? _done / elapsed : 0.0;
  const std::string left = rate > 0.0 ? Clock((_total - _done) / rate) : std::string("--:--:--");
  char line[160];
  std::snprintf(line, sizeof line, "\r[%s%s] %ld/%ld levels %5.1f%%  %.0f levels/s  %s left ",
                std::string(filled, '#').c_str(), std::string(Width - filled, '-').c_str(), _done, _total,
                share * 100.0, rate, left.c_str());
  _out << line << std::flush;
}

}  // namespace Skerrow::Sim
