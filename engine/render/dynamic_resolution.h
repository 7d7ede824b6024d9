#pragma once
// Picks the 3D scene's drawing scale from the recent frame times, so a window holds its frame
// rate on a slow or busy host: a step down as soon as a few frames run close to the budget, a
// step up only after a long stretch whose frames would still fit at the larger scale. The two
// thresholds lie apart (hysteresis), so the picture does not pump between two sizes. A step
// down that does not make the frames faster (where stretching the smaller scene costs what
// its pixels saved, or the time goes elsewhere) is taken back, and not tried again for a while
// unless the frames grow much heavier.
#include <cstddef>
#include <vector>

namespace Engine {

class DynamicResolution {
 public:
  struct Settings {
    /// The frame's budget: 60 frames a second.
    double budgetMs = 1000.0 / 60.0;
    float minScale = 0.6f;
    float maxScale = 1.0f;
    /// Scales are whole steps down from maxScale, so the scene's buffer takes few sizes.
    float step = 0.1f;
  };

  DynamicResolution();
  explicit DynamicResolution(const Settings& settings);
  /// For a software rasteriser: there stretching a smaller scene costs a few ms of its own,
  /// which the scene's pixels repay only far down, so the scale is either full or the floor.
  static Settings ForSoftware();

  /// After each drawn frame, its time (work only, not the pacing sleep); returns the scale
  /// for the next frame.
  float OnFrame(double milliseconds);
  float Scale() const { return _scale; }
  const Settings& GetSettings() const { return _settings; }

  /// Frames looked at before stepping down; two of them close to the budget are enough.
  static constexpr size_t DownWindow = 12;
  static constexpr int FramesOverToStepDown = 2;
  /// Frames at one scale before it may step up (1.5 s at 60 Hz).
  static constexpr size_t UpWindow = 90;
  /// A frame "close to the budget" takes more than this share of it: headroom for the
  /// host's hiccups, so the slowest frames still make it.
  static constexpr double DownShare = 0.85;
  /// Stepping up needs the slow end of the recent frames, grown by the pixels the larger
  /// scale adds, to stay under this share.
  static constexpr double UpShare = 0.75;
  /// Frames after a change that are not judged: the new buffer's first frames are atypical.
  static constexpr int SettleFrames = 3;
  /// After a step down, the slow end of DownWindow frames (the frame that made it step) must
  /// fall below this share of what it was, or the step is taken back. The slow frames, not the
  /// median: where stretching a smaller scene costs about what its pixels save, the usual
  /// frame stays put while the heavy ones (a popup over the play field) still get faster...
  static constexpr double GainShare = 0.95;
  /// ...and for this many frames (10 s at 60 Hz) no step down is tried, twice as long after
  /// each step that bought nothing, up to MaxHoldFrames (a minute).
  static constexpr int HoldFrames = 600;
  static constexpr int MaxHoldFrames = 3600;
  /// A hold is for the moment that was judged: frames this much slower than those that asked
  /// for the step taken back are another moment (an explosion after a popup) and may step down.
  static constexpr double HeavierShare = 1.25;

 private:
  void SetScale(float scale);

  Settings _settings;
  float _scale;
  int _settle = 0;
  /// A step down being judged: the scale before it and the slow end of the frames then.
  bool _judging = false;
  float _scaleBefore = 1.0f;
  double _slowBefore = 0.0;
  /// The last step down that was kept: the scale it left and how many times slower the slow
  /// frames were there (0: none yet).
  float _keptFrom = 1.0f;
  double _keptGrowth = 0.0;
  int _hold = 0;
  /// The slow end of the frames that asked for the step taken back.
  double _heldSlow = 0.0;
  int _nextHold = HoldFrames;
  /// Frame times since the last change, newest last (at most UpWindow).
  std::vector<double> _recent;
};

}  // namespace Engine
