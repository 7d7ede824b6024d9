#pragma once
// Procedural textures: everything the game shows is made in code. Sizes are in pixels;
// row 0 is the bottom row.
#include <cstdint>

#include "engine/core/texture.h"

namespace Engine {

class TextureFactory {
 public:
  /// One pixel of `color` (tiling-friendly, nearest filtered).
  static TexturePtr Solid(const Color& color);
  /// Bottom colour to top colour.
  static TexturePtr VerticalGradient(int width, int height, const Color& bottom, const Color& top);
  /// A soft round spot: `inner` at the centre fading to `outer` at the edge (particles, blob shadows).
  static TexturePtr RadialGradient(int size, const Color& inner, const Color& outer);
  /// A filled circle with an anti-aliased edge on transparent black.
  static TexturePtr Circle(int size, const Color& color);
  /// A rounded rectangle on transparent black (UI panels and buttons: nine-slice by its radius).
  static TexturePtr RoundedRect(int width, int height, int radius, const Color& fill);
  /// A four-pointed sparkle on transparent black.
  static TexturePtr Sparkle(int size, const Color& color);
  /// Squares of two colours, `cells` along each side.
  static TexturePtr Checker(int size, int cells, const Color& a, const Color& b);
  /// Smooth noise between two colours; tiles seamlessly.
  static TexturePtr Noise(int size, float frequency, const Color& a, const Color& b, uint64_t seed = 1);
  /// Soft light ripples on white for the water's main texture; tiles seamlessly.
  static TexturePtr WaterRipples(int size, uint64_t seed = 1);
};

}  // namespace Engine
