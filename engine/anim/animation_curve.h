#pragma once
// A float changing over time through key frames: the building block of every clip.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

/// How a curve goes from one key to the next: straight, smoothly (each key's slope follows
/// its neighbours, the ends are flat) or holding each key's value until the next.
enum class CurveInterpolation { Linear, Smooth, Step };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Smooth);
  /// The same value at all times.
  static AnimationCurve Constant(float value);
  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  /// Adds a key, replacing one at the same time.
  void AddKey(float time, float value);
  const std::vector<Keyframe>& Keys() const { return _keys; }
  CurveInterpolation Interpolation() const { return _interpolation; }
  void SetInterpolation(CurveInterpolation interpolation) { _interpolation = interpolation; }
  /// Time of the last key (0 without keys).
  float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

  /// The value at `time`; before the first key the first value, after the last the last.
  float Evaluate(float time) const;

 private:
  float Slope(size_t key) const;

  std::vector<Keyframe> _keys;
  CurveInterpolation _interpolation = CurveInterpolation::Smooth;
};

}  // namespace Engine
