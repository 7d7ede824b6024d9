#pragma once
// A popup darkens the whole screen with a veil: a plain black quad over the target. Blended,
// it costs a full screen of pixels, which on a software rasteriser is a sizeable share of the
// frame. Black over straight alpha is a plain darkening, so the same picture comes from
// darkening what lies under the veil instead: the scene where it is stretched over the target
// anyway, and the colours of the earlier UI items.
#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace Engine {

class VeilFold {
 public:
  /// Whether the quad is a veil over a target of this size: untextured, black, covering it all.
  static bool IsVeil(const UiQuad& quad, int width, int height);
  /// Whether any of the screen canvases holds a veil over a target of this size.
  static bool AnyVeil(const std::vector<const UiDrawList*>& lists, int width, int height);
  /// Takes every veil out of `lists` (screen canvases in drawing order), darkening the items
  /// drawn before each; returns the brightness left for the scene beneath them all (1: none).
  static float Fold(std::vector<UiDrawList>& lists, int width, int height);
};

}  // namespace Engine
