#pragma once
// What the UI hands the renderer each frame: per canvas, the quads and text runs to draw in
// order (back to front). The UI knows layout; the renderer knows GL and fonts.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/texture.h"
#include "engine/math/color.h"

namespace Engine {

class Runtime;

/// A textured, tinted quad. Corners go bottom-left, top-left, top-right, bottom-right; on a
/// screen-space canvas they are target pixels with the origin at the bottom left, on a
/// world-space canvas they are world positions.
struct UiQuad {
  Vector3 corners[4];
  Vector2 uvs[4]{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Color color = Color::White();
  TexturePtr texture;  // none: plain colour
  /// Added to a textured quad's colour after the texture: the veils folded over it (VeilFold).
  Vector3 addedColor{0.0f};

  /// Whether the corners make an upright rectangle (sides along the axes).
  bool Upright() const {
    const Vector3(&c)[4] = corners;
    return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  }
  /// An upright quad's extent (min x, min y, max x, max y), whichever way its corners run.
  Vector4 Extent() const {
    const Vector3(&c)[4] = corners;
    return Vector4(std::min(c[0].x, c[2].x), std::min(c[0].y, c[1].y), std::max(c[0].x, c[2].x),
                   std::max(c[0].y, c[1].y));
  }
};

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// A run of UTF-8 text laid out by the renderer inside a rectangle given by its corners (as
/// for quads); fontSize is in the same units as the corners.
struct UiText {
  Vector3 corners[4];
  std::string text;
  float fontSize = 36.0f;
  Color color = Color::White();
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool wrap = false;
  bool bold = true;
  /// A ring round the letters, this wide in the same units as fontSize (0: none), drawn by
  /// the glyphs' distance field in the same pass as the letters.
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();
  /// A line wider than the box is drawn at the size that fits it (wrapped text never is).
  bool shrinkToFit = false;
};

using UiDrawItem = std::variant<UiQuad, UiText>;

struct UiDrawList {
  bool worldSpace = false;
  int sortOrder = 0;
  std::vector<UiDrawItem> items;
};

/// Every active canvas of the runtime, laid out for a target of the given pixel size, in
/// drawing order (screen-space lists by sort order, after the 3D scene).
std::vector<UiDrawList> CollectUiDrawLists(Runtime& runtime, int targetWidth, int targetHeight);

}  // namespace Engine
