#include "content/combat/emoji_art.h"

#include <algorithm>
#include <array>

#include "content/ui/sprite_painter.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;

namespace {

const Color FaceColor = Color::FromHex(0xFFCE3A);
const Color RimColor = Color::FromHex(0xE8A317);
const Color InkColor = Color::FromHex(0x4A2C12);
const Color MouthColor = Color::FromHex(0x7A2E1A);
const Color TongueColor = Color::FromHex(0xF0607A);
const Color RedColor = Color::FromHex(0xE9503F);
const Color BlushColor = Color::FromHex(0xF59A8A, 0.7f);
const Color SweatColor = Color::FromHex(0x6EC6F0);
const Color GlassesColor = Color::FromHex(0x2B2B33);
const Vector2 Centre{64.0f, 64.0f};
const Vector2 LeftEye{44.0f, 76.0f};
const Vector2 RightEye{84.0f, 76.0f};

SpritePainter Face() {
  SpritePainter painter(EmojiArt::Size, EmojiArt::Size);
  painter.Disc(Centre, 58.0f, RimColor);
  painter.Disc(Centre, 53.0f, FaceColor);
  // A soft highlight toward the warm light at the upper left.
  painter.Disc(Vector2(46.0f, 88.0f), 16.0f, Color(1.0f, 1.0f, 1.0f, 0.25f));
  return painter;
}

void DotEyes(SpritePainter& painter, Vector2 look = Vector2(0.0f)) {
  painter.Disc(LeftEye + look, 7.0f, InkColor);
  painter.Disc(RightEye + look, 7.0f, InkColor);
}

void Smile(SpritePainter& painter, float radius, float width) {
  painter.Arc(Vector2(64.0f, 40.0f + radius), radius, 215.0f, 325.0f, width, InkColor);
}

void Frown(SpritePainter& painter) { painter.Arc(Vector2(64.0f, 24.0f), 20.0f, 40.0f, 140.0f, 6.0f, InkColor); }

// A wide open laugh: the lower half of a disc, with a tongue inside it.
void Grin(SpritePainter& painter, float radius) {
  const Vector2 mouth(64.0f, 54.0f);
  auto inside = [=](Vector2 p) { return std::max(SpritePainter::DiscDistance(p, mouth, radius), p.y - mouth.y); };
  painter.Fill(inside, MouthColor);
  painter.Fill(
      [=](Vector2 p) {
        return std::max(inside(p), SpritePainter::DiscDistance(p, mouth - Vector2(0, radius), radius * 0.55f));
      },
      TongueColor);
}

void Heart(SpritePainter& painter, Vector2 centre, float size) {
  const Vector2 left = centre + Vector2(-size * 0.5f, size * 0.25f);
  const Vector2 right = centre + Vector2(size * 0.5f, size * 0.25f);
  const std::vector<Vector2> point{centre + Vector2(-size * 0.95f, 0.0f), centre + Vector2(size * 0.95f, 0.0f),
                                   centre + Vector2(0.0f, -size * 1.1f)};
  painter.Fill(
      [=](Vector2 p) {
        return std::min({SpritePainter::DiscDistance(p, left, size * 0.55f),
                         SpritePainter::DiscDistance(p, right, size * 0.55f),
                         SpritePainter::PolygonDistance(p, point)});
      },
      RedColor);
}

void ClosedEye(SpritePainter& painter, Vector2 eye) {
  painter.Arc(eye - Vector2(0, 4), 10.0f, 20.0f, 160.0f, 6.0f, InkColor);
}

void Blush(SpritePainter& painter) {
  painter.Disc(Vector2(30.0f, 58.0f), 8.0f, BlushColor);
  painter.Disc(Vector2(98.0f, 58.0f), 8.0f, BlushColor);
}

// Perfect: star eyes, heart eyes, sunglasses.
SpritePainter StarEyes() {
  SpritePainter stars = Face();
  stars.Star(LeftEye, 15.0f, 6.5f, RedColor);
  stars.Star(RightEye, 15.0f, 6.5f, RedColor);
  Grin(stars, 28.0f);
  return stars;
}

SpritePainter HeartEyes() {
  SpritePainter hearts = Face();
  Heart(hearts, LeftEye + Vector2(0, 2), 12.0f);
  Heart(hearts, RightEye + Vector2(0, 2), 12.0f);
  Grin(hearts, 26.0f);
  return hearts;
}

SpritePainter Cool() {
  SpritePainter cool = Face();
  cool.RoundedRect(Vector2(24, 64), Vector2(60, 86), 8.0f, GlassesColor);
  cool.RoundedRect(Vector2(68, 64), Vector2(104, 86), 8.0f, GlassesColor);
  cool.Line(Vector2(56, 80), Vector2(72, 80), 5.0f, GlassesColor);
  cool.Line(Vector2(30, 82), Vector2(40, 82), 3.0f, Color(1, 1, 1, 0.5f));
  Smile(cool, 30.0f, 7.0f);
  return cool;
}

// Great: a closed-eyed laugh, a blushing smile, a wink.
SpritePainter Happy() {
  SpritePainter happy = Face();
  ClosedEye(happy, LeftEye);
  ClosedEye(happy, RightEye);
  Grin(happy, 22.0f);
  return happy;
}

SpritePainter Beaming() {
  SpritePainter beaming = Face();
  DotEyes(beaming);
  Blush(beaming);
  Smile(beaming, 26.0f, 7.0f);
  return beaming;
}

SpritePainter Wink() {
  SpritePainter wink = Face();
  ClosedEye(wink, LeftEye);
  wink.Disc(RightEye, 7.0f, InkColor);
  Blush(wink);
  Smile(wink, 24.0f, 7.0f);
  return wink;
}

// OK: a small smile, a flat mouth, a glance aside.
SpritePainter Smiling() {
  SpritePainter smile = Face();
  DotEyes(smile);
  Smile(smile, 18.0f, 6.0f);
  return smile;
}

SpritePainter Smirk() {
  SpritePainter smirk = Face();
  DotEyes(smirk);
  smirk.Line(Vector2(48, 42), Vector2(80, 48), 6.0f, InkColor);
  return smirk;
}

SpritePainter Aside() {
  SpritePainter aside = Face();
  DotEyes(aside, Vector2(5.0f, 2.0f));
  aside.Line(Vector2(36, 92), Vector2(52, 94), 4.0f, InkColor);  // a raised brow
  Smile(aside, 16.0f, 6.0f);
  return aside;
}

// Miss: crossed-out eyes, a bead of sweat, a gasp.
SpritePainter Dizzy() {
  SpritePainter dizzy = Face();
  for (Vector2 eye : {LeftEye, RightEye}) {
    dizzy.Line(eye + Vector2(-7, -7), eye + Vector2(7, 7), 5.0f, InkColor);
    dizzy.Line(eye + Vector2(-7, 7), eye + Vector2(7, -7), 5.0f, InkColor);
  }
  Frown(dizzy);
  return dizzy;
}

SpritePainter Sweating() {
  SpritePainter sweat = Face();
  DotEyes(sweat, Vector2(0.0f, -2.0f));
  Frown(sweat);
  const Vector2 drop(98.0f, 84.0f);
  sweat.Fill(
      [=](Vector2 p) {
        return std::min(SpritePainter::DiscDistance(p, drop, 8.0f),
                        SpritePainter::PolygonDistance(
                            p, {drop + Vector2(-7.5f, 2.5f), drop + Vector2(7.5f, 2.5f), drop + Vector2(0.0f, 18.0f)}));
      },
      SweatColor);
  return sweat;
}

SpritePainter Shocked() {
  SpritePainter shocked = Face();
  shocked.Ring(LeftEye, 8.0f, 4.0f, InkColor);
  shocked.Ring(RightEye, 8.0f, 4.0f, InkColor);
  shocked.Disc(Vector2(64.0f, 38.0f), 11.0f, MouthColor);
  return shocked;
}

constexpr size_t Tiers = 4;
constexpr size_t FacesPerTier = 3;
using Painting = SpritePainter (*)();
// By tier in AimTier's order (Miss, OK, Great, Perfect); within a tier, in the order a random
// index picks them.
constexpr std::array<std::array<Painting, FacesPerTier>, Tiers> Paintings{{
    {Dizzy, Sweating, Shocked},
    {Smiling, Smirk, Aside},
    {Happy, Beaming, Wink},
    {StarEyes, HeartEyes, Cool},
}};

// A face is painted the first time a grade shows it (about 0.7 ms) and kept from then on.
Engine::SpritePtr Painted(size_t tier, size_t face) {
  static std::array<std::array<Engine::SpritePtr, FacesPerTier>, Tiers> painted;
  Engine::SpritePtr& sprite = painted[tier][face];
  if (!sprite) sprite = Paintings[tier][face]().ToSprite();
  return sprite;
}

}  // namespace

const std::vector<Engine::SpriteSource>& EmojiArt::Faces(Skerrow::AimTier tier) {
  static const std::array<std::vector<Engine::SpriteSource>, Tiers> sources = [] {
    std::array<std::vector<Engine::SpriteSource>, Tiers> all;
    for (size_t t = 0; t < Tiers; ++t)
      for (size_t f = 0; f < FacesPerTier; ++f) all[t].emplace_back([t, f] { return Painted(t, f); });
    return all;
  }();
  const int index = std::clamp(static_cast<int>(tier), 0, static_cast<int>(Tiers) - 1);
  return sources[static_cast<size_t>(index)];
}

}  // namespace Content
