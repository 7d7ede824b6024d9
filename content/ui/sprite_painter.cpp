#include "content/ui/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

using Engine::Color;
using Engine::Vector2;

SpritePainter::SpritePainter(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width * height), Color::Clear()) {}

void SpritePainter::Fill(const Distance& shape, const Color& color) {
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) {
      const float coverage = std::clamp(0.5f - shape(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      Color& dst = _pixels[static_cast<size_t>(y * _width + x)];
      const float a = color.a * coverage;
      const float outA = a + dst.a * (1.0f - a);
      if (outA <= 0.0f) continue;
      auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
      dst = Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA);
    }
}

float SpritePainter::DiscDistance(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

float SpritePainter::LineDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  const Vector2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t)) - halfWidth;
}

float SpritePainter::PolygonDistance(Vector2 p, const std::vector<Vector2>& corners) {
  float nearest = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vector2 a = corners[j], b = corners[i];
    nearest = std::min(nearest, LineDistance(p, a, b, 0.0f));
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float SpritePainter::RoundedRectDistance(Vector2 p, Vector2 min, Vector2 max, float radius) {
  const Vector2 centre = (min + max) * 0.5f;
  const Vector2 half = (max - min) * 0.5f - Vector2(radius);
  const Vector2 q = glm::abs(p - centre) - half;
  return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void SpritePainter::Disc(Vector2 centre, float radius, const Color& color) {
  Fill([=](Vector2 p) { return DiscDistance(p, centre, radius); }, color);
}

void SpritePainter::Ring(Vector2 centre, float radius, float width, const Color& color) {
  Fill([=](Vector2 p) { return std::fabs(glm::length(p - centre) - radius) - width * 0.5f; }, color);
}

void SpritePainter::Line(Vector2 a, Vector2 b, float width, const Color& color) {
  Fill([=](Vector2 p) { return LineDistance(p, a, b, width * 0.5f); }, color);
}

void SpritePainter::Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width,
                        const Color& color) {
  const float from = fromDegrees * Engine::Deg2Rad;
  const float span = (toDegrees - fromDegrees) * Engine::Deg2Rad;
  const Vector2 start = centre + radius * Vector2(std::cos(from), std::sin(from));
  const Vector2 end = centre + radius * Vector2(std::cos(from + span), std::sin(from + span));
  Fill(
      [=](Vector2 p) {
        const Vector2 d = p - centre;
        float angle = std::atan2(d.y, d.x) - from;
        const float turn = 2.0f * std::numbers::pi_v<float>;
        angle = angle - turn * std::floor(angle / turn);
        if (angle <= span) return std::fabs(glm::length(d) - radius) - width * 0.5f;
        return std::min(glm::length(p - start), glm::length(p - end)) - width * 0.5f;
      },
      color);
}

void SpritePainter::Polygon(const std::vector<Vector2>& corners, const Color& color) {
  Fill([corners](Vector2 p) { return PolygonDistance(p, corners); }, color);
}

void SpritePainter::Star(Vector2 centre, float outer, float inner, const Color& color) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 10; ++i) {
    const float angle = (90.0f + 36.0f * static_cast<float>(i)) * Engine::Deg2Rad;
    const float radius = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
  }
  Polygon(corners, color);
}

void SpritePainter::RoundedRect(Vector2 min, Vector2 max, float radius, const Color& color) {
  Fill([=](Vector2 p) { return RoundedRectDistance(p, min, max, radius); }, color);
}

Engine::SpritePtr SpritePainter::ToSprite() const {
  auto texture = std::make_shared<Engine::Texture>(_width, _height);
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) texture->SetPixel(x, y, _pixels[static_cast<size_t>(y * _width + x)]);
  texture->MarkDirty();
  return Engine::Sprite::FromTexture(texture);
}

}  // namespace Content
