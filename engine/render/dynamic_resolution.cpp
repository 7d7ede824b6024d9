#include "engine/render/dynamic_resolution.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The value `rank` places from the top of `frames` (0: the slowest).
double SlowEnd(std::vector<double> frames, size_t rank) {
  rank = std::min(rank, frames.size() - 1);
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(rank), frames.end(), std::greater<>());
  return frames[rank];
}

}  // namespace

DynamicResolution::DynamicResolution() : DynamicResolution(Settings{}) {}

DynamicResolution::DynamicResolution(const Settings& settings) : _settings(settings), _scale(settings.maxScale) {
  _settings.minScale = std::clamp(_settings.minScale, 0.01f, _settings.maxScale);
  _settings.step = std::max(_settings.step, 0.01f);
  _recent.reserve(UpWindow);
}

DynamicResolution::Settings DynamicResolution::ForSoftware() {
  Settings settings;
  settings.step = settings.maxScale - settings.minScale;
  return settings;
}

void DynamicResolution::SetScale(float scale) {
  // Whole steps below the top, never under the floor.
  const float steps = std::ceil((_settings.maxScale - scale) / _settings.step - 1e-3f);
  _scale =
      std::clamp(_settings.maxScale - std::max(0.0f, steps) * _settings.step, _settings.minScale, _settings.maxScale);
  _recent.clear();
  _settle = SettleFrames;
}

float DynamicResolution::OnFrame(double milliseconds) {
  if (_settle > 0) {
    --_settle;
    return _scale;
  }
  if (_recent.size() == UpWindow) _recent.erase(_recent.begin());
  _recent.push_back(milliseconds);
  if (_hold > 0) --_hold;
  const double budget = _settings.budgetMs;

  const size_t judged = std::min(_recent.size(), DownWindow);
  const std::vector<double> latest(_recent.end() - static_cast<std::ptrdiff_t>(judged), _recent.end());
  if (_judging) {
    if (latest.size() < DownWindow) return _scale;
    _judging = false;
    const double slowAfter = SlowEnd(latest, FramesOverToStepDown - 1);
    if (slowAfter > GainShare * _slowBefore) {
      SetScale(_scaleBefore);
      _hold = _nextHold;
      _heldSlow = _slowBefore;
      _nextHold = std::min(2 * _nextHold, MaxHoldFrames);
      return _scale;
    }
    _keptFrom = _scaleBefore;
    _keptGrowth = _slowBefore / slowAfter;
  }
  const auto over = std::count_if(latest.begin(), latest.end(), [&](double ms) { return ms > DownShare * budget; });
  const double slow = over >= FramesOverToStepDown ? SlowEnd(latest, FramesOverToStepDown - 1) : 0.0;
  if (over >= FramesOverToStepDown && _scale > _settings.minScale && (_hold == 0 || slow > HeavierShare * _heldSlow)) {
    // Pixels cost about the same each: the scale at which the slow frames would have fitted,
    // and at least one step down.
    const float fitting = _scale * static_cast<float>(std::sqrt(DownShare * budget / slow));
    _judging = true;
    _scaleBefore = _scale;
    _slowBefore = slow;
    SetScale(std::min(fitting, _scale - _settings.step));
    return _scale;
  }
  if (_recent.size() == UpWindow && _scale < _settings.maxScale) {
    const float larger = std::min(_scale + _settings.step, _settings.maxScale);
    double growth = static_cast<double>(larger * larger) / static_cast<double>(_scale * _scale);
    // Back to where a kept step came from, what that step really saved is the better guess:
    // on a software rasteriser far less than its pixels, as the stretch costs its own share.
    if (_keptGrowth > 0.0 && larger <= _keptFrom + 1e-4f) growth = std::min(growth, _keptGrowth);
    if (SlowEnd(_recent, UpWindow / 20) * growth < UpShare * budget) SetScale(larger);
  }
  return _scale;
}

}  // namespace Engine
