#include "content/coins/coin_art.h"

#include "content/ui/sprite_painter.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int FaceSize = 128;
constexpr float FaceRadius = 36.0f;
constexpr float LipHeight = 12.0f;

Engine::SpritePtr Face(const Color& top, const Color& lip) {
  SpritePainter painter(FaceSize, FaceSize);
  const float s = static_cast<float>(FaceSize);
  painter.RoundedRect(Vector2(2.0f), Vector2(s - 2.0f), FaceRadius, lip);
  painter.RoundedRect(Vector2(2.0f, 2.0f + LipHeight), Vector2(s - 2.0f), FaceRadius, top);
  Engine::SpritePtr sprite = painter.ToSprite();
  sprite->border = Engine::Vector4(FaceRadius + 4.0f, FaceRadius + LipHeight, FaceRadius + 4.0f, FaceRadius + 4.0f);
  sprite->FindFlatCenter();
  return sprite;
}

}  // namespace

Engine::SpritePtr CoinArt::ButtonOn() {
  static Engine::SpritePtr sprite = Face(Color::FromHex(0x7CC04A), Color::FromHex(0x4E8A2A));
  return sprite;
}

Engine::SpritePtr CoinArt::ButtonOff() {
  static Engine::SpritePtr sprite = Face(Color::FromHex(0xA9B0B8), Color::FromHex(0x6F7780));
  return sprite;
}

Engine::SpritePtr CoinArt::Heart() {
  static Engine::SpritePtr sprite = [] {
    SpritePainter painter(128, 128);
    const Color red = Color::FromHex(0xE9503F);
    painter.Disc(Vector2(42.0f, 80.0f), 30.0f, red);
    painter.Disc(Vector2(86.0f, 80.0f), 30.0f, red);
    painter.Polygon({Vector2(15.0f, 70.0f), Vector2(64.0f, 12.0f), Vector2(113.0f, 70.0f), Vector2(64.0f, 84.0f)}, red);
    painter.Disc(Vector2(36.0f, 90.0f), 9.0f, Color(1.0f, 1.0f, 1.0f, 0.5f));
    return painter.ToSprite();
  }();
  return sprite;
}

}  // namespace Content
