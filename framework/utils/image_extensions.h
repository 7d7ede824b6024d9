#pragma once
// Fading a UI image: only its colour's alpha changes.
#include "engine/ui/image.h"

namespace KestFramework {

class ImageExtensions {
 public:
  /// Replaces the alpha of the image's colour.
  static void SetAlpha(Engine::Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }
};

}  // namespace KestFramework
