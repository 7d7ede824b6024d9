#pragma once
// Colours are linear floats in [0, 1] as stored; the palette is written in sRGB hex.
#include <cstdint>

#include "engine/math/math.h"

namespace Engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  /// From 0xRRGGBB.
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
  }
  static constexpr Color White() { return Color(1, 1, 1, 1); }
  static constexpr Color Black() { return Color(0, 0, 0, 1); }
  static constexpr Color Clear() { return Color(0, 0, 0, 0); }
  static constexpr Color Red() { return Color(1, 0, 0, 1); }
  static constexpr Color Grey() { return Color(0.5f, 0.5f, 0.5f, 1); }

  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
  Vector4 ToVector4() const { return Vector4(r, g, b, a); }
  bool operator==(const Color& other) const = default;
  Color operator*(const Color& other) const { return Color(r * other.r, g * other.g, b * other.b, a * other.a); }
};

/// Componentwise interpolation, t clamped to [0, 1].
inline Color LerpColor(const Color& from, const Color& to, float t) {
  t = Clamp01(t);
  return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
               from.a + (to.a - from.a) * t);
}

}  // namespace Engine
