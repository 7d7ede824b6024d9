#pragma once
// Fading a sprite in the world: only its colour's alpha changes.
#include "engine/render/sprite_renderer.h"

namespace KestFramework {

class SpriteDrawerExtensions {
 public:
  /// Replaces the alpha of the sprite's colour.
  static void SetAlpha(Engine::SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
  }
};

}  // namespace KestFramework
