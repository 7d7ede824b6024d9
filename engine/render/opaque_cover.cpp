#include "engine/render/opaque_cover.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector4 OpaqueCover::Largest(const std::vector<const UiDrawList*>& lists, int width, int height) {
  Vector4 best(0.0f);
  float bestArea = 0.0f;
  for (const UiDrawList* list : lists)
    for (const UiDrawItem& item : list->items) {
      const UiQuad* quad = std::get_if<UiQuad>(&item);
      // Blended at a coverage of one, a plain quad's colour replaces the pixel's outright.
      if (!quad || quad->texture || quad->color.a < 1.0f || !quad->Upright()) continue;
      const Vector4 extent = quad->Extent();
      // Only the pixels whose centres lie inside, so the quad's edge pixels are stretched still.
      const Vector4 pixels(std::max(std::ceil(extent.x), 0.0f), std::max(std::ceil(extent.y), 0.0f),
                           std::min(std::floor(extent.z), static_cast<float>(width)),
                           std::min(std::floor(extent.w), static_cast<float>(height)));
      const float w = pixels.z - pixels.x, h = pixels.w - pixels.y;
      if (w < MinSide || h < MinSide || w * h <= bestArea) continue;
      best = pixels;
      bestArea = w * h;
    }
  return best;
}

}  // namespace Engine
