#pragma once
// A popup darkens the whole screen with a veil, and a scene change covers it with a fading
// sheet of colour: a plain quad over the whole target. Blended, it costs a full screen of
// pixels, which on a software rasteriser is a sizeable share of the frame. Straight alpha
// turns each pixel under such a quad into `pixel * (1 - a) + colour * a`, a map that can be
// applied instead to what lies under the veil: a scaled scene's stretch shades by it, and the
// earlier UI items take it into their colours. The picture is the same, for no pixels.
#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace Engine {

/// What the veils above leave of a colour beneath them: `colour * scale + added`.
struct Veil {
  float scale = 1.0f;
  Vector3 added{0.0f};

  Color Over(const Color& color) const {
    return Color(color.r * scale + added.x, color.g * scale + added.y, color.b * scale + added.z, color.a);
  }
  /// Whether nothing beneath shows through (to the last bit of an 8-bit channel).
  bool Covers() const { return scale < 1.0f / 512.0f; }
  bool operator==(const Veil&) const = default;
};

class VeilFold {
 public:
  /// Whether the quad is a veil over a target of this size: untextured and covering it all.
  static bool IsVeil(const UiQuad& quad, int width, int height);
  /// What the veils of the screen canvases (in drawing order) leave of the scene beneath
  /// them, leaving the canvases as they are: what Fold would return.
  static Veil Combined(const std::vector<const UiDrawList*>& lists, int width, int height);
  /// Takes every veil out of `lists` (screen canvases in drawing order), mapping the items
  /// drawn before each (and dropping those it covers completely); returns what the veils
  /// leave of the scene beneath them all.
  static Veil Fold(std::vector<UiDrawList>& lists, int width, int height);
};

}  // namespace Engine
