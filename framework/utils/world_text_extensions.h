#pragma once
// Fading a text in the world: only its colour's alpha changes.
#include "engine/render/world_text.h"

namespace KestFramework {

class WorldTextExtensions {
 public:
  /// Replaces the alpha of the text's colour.
  static void SetAlpha(Engine::WorldText& text, float alpha) { text.SetColor(text.GetColor().WithAlpha(alpha)); }
};

}  // namespace KestFramework
