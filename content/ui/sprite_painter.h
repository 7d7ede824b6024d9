#pragma once
// A small vector painter for procedural sprites: shapes given by signed distance, laid one
// over another with a one-pixel soft edge. Coordinates are pixels, origin at the bottom left.
#include <functional>
#include <vector>

#include "engine/core/texture.h"

namespace Content {

class SpritePainter {
 public:
  using Vector2 = Engine::Vector2;
  /// Signed distance in pixels from a point to a shape's edge, negative inside.
  using Distance = std::function<float(Vector2)>;

  SpritePainter(int width, int height);

  /// Lays `color` over the canvas wherever `shape` is.
  void Fill(const Distance& shape, const Engine::Color& color);
  void Disc(Vector2 centre, float radius, const Engine::Color& color);
  void Ring(Vector2 centre, float radius, float width, const Engine::Color& color);
  /// A stroke from `a` to `b` with round ends.
  void Line(Vector2 a, Vector2 b, float width, const Engine::Color& color);
  /// A stroke along the circle from `fromDegrees` to `toDegrees` (counter-clockwise, 0 along +x).
  void Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width, const Engine::Color& color);
  /// A filled polygon, corners in order.
  void Polygon(const std::vector<Vector2>& corners, const Engine::Color& color);
  /// A five-pointed star.
  void Star(Vector2 centre, float outer, float inner, const Engine::Color& color);
  /// A rounded rectangle from `min` to `max` with corners of `radius`.
  void RoundedRect(Vector2 min, Vector2 max, float radius, const Engine::Color& color);

  // Distance functions, to combine before filling.
  static float DiscDistance(Vector2 p, Vector2 centre, float radius);
  static float LineDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
  static float PolygonDistance(Vector2 p, const std::vector<Vector2>& corners);
  static float RoundedRectDistance(Vector2 p, Vector2 min, Vector2 max, float radius);

  /// The picture as a sprite (100 pixels per unit, pivot at the centre).
  Engine::SpritePtr ToSprite() const;

 private:
  int _width, _height;
  std::vector<Engine::Color> _pixels;  // straight alpha
};

}  // namespace Content
