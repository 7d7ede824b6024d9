#pragma once
// A value over a 0..1 span (a particle's life, a trail's length), keys linearly blended:
// ColorGradient for colours, FloatCurve for sizes and widths.
#include <algorithm>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

namespace detail {
inline float LerpKey(float a, float b, float t) { return a + (b - a) * t; }
inline Color LerpKey(const Color& a, const Color& b, float t) { return LerpColor(a, b, t); }
}  // namespace detail

template <class T>
class KeyedCurve {
 public:
  struct Key {
    float time;
    T value;
  };

  /// `value` all along.
  explicit KeyedCurve(const T& value) : _keys{{0.0f, value}} {}
  /// From one value to another.
  KeyedCurve(const T& from, const T& to) : _keys{{0.0f, from}, {1.0f, to}} {}
  /// Keys in any order; times are clamped to [0, 1]. No keys: a default T all along.
  explicit KeyedCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty()) _keys = {{0.0f, T{}}};
    for (Key& key : _keys) key.time = Clamp01(key.time);
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }

  T Evaluate(float t) const {
    t = Clamp01(t);
    if (t <= _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i)
      if (t <= _keys[i].time) {
        float span = _keys[i].time - _keys[i - 1].time;
        return detail::LerpKey(_keys[i - 1].value, _keys[i].value, span > 0.0f ? (t - _keys[i - 1].time) / span : 1.0f);
      }
    return _keys.back().value;
  }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};

using ColorGradient = KeyedCurve<Color>;
using FloatCurve = KeyedCurve<float>;

}  // namespace Engine
