#pragma once
// Changing single channels of a colour in place.
#include "engine/math/color.h"

namespace KestFramework {

class ColorExtensions {
 public:
  /// Replaces the alpha only.
  static void SetAlpha(Engine::Color& color, float alpha) { color.a = alpha; }
  static void SetRed(Engine::Color& color, float red) { color.r = red; }
  static void SetGreen(Engine::Color& color, float green) { color.g = green; }
  static void SetBlue(Engine::Color& color, float blue) { color.b = blue; }
  /// Replaces all four channels.
  static void SetGreen(Engine::Color& color, float red, float green, float blue, float alpha) {
    color = Engine::Color(red, green, blue, alpha);
  }
  /// A random colour: a uniform point on the unit sphere times 3, each component clamped to
  /// [minClamp, 1], as red, green and blue, with `alpha`.
  static void MakeRandomColor(Engine::Color& color, float minClamp, float alpha);
};

}  // namespace KestFramework
