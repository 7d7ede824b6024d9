#include "content/ui/ui_sprites.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {
Engine::SpritePtr MakeRoundedRect() {
  // Two corners and a one-pixel middle: slicing stretches the middle, corners stay round.
  const int r = UiSprites::Radius;
  const int size = 2 * r + 2;
  auto texture = std::make_shared<Engine::Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded core, measured from pixel centres.
      float cx = std::clamp(x + 0.5f, static_cast<float>(r), static_cast<float>(size - r));
      float cy = std::clamp(y + 0.5f, static_cast<float>(r), static_cast<float>(size - r));
      float distance = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      float coverage = std::clamp(static_cast<float>(r) - distance + 0.5f, 0.0f, 1.0f);
      texture->SetPixel(x, y, Engine::Color(1.0f, 1.0f, 1.0f, coverage));
    }
  Engine::SpritePtr sprite = Engine::Sprite::FromTexture(texture);
  sprite->border = Engine::Vector4(static_cast<float>(r));
  sprite->FindFlatCenter();
  return sprite;
}
}  // namespace

Engine::SpritePtr UiSprites::RoundedRect() {
  static Engine::SpritePtr sprite = MakeRoundedRect();
  return sprite;
}

}  // namespace Content
