#pragma once
// Lays UTF-8 text out into glyph quads inside a box: lines broken at '\n' and, when
// wrapping, between words (a word wider than the box is broken between letters), then
// aligned. Shared by world-space text and the UI's text runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

struct TextStyle {
  /// Em size in the box's units.
  float fontSize = 36.0f;
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool wrap = false;
  /// Line advance as a multiple of the font's line height.
  float lineSpacing = 1.0f;
};

struct PlacedGlyph {
  /// Quad corners in the box's frame: origin at its bottom left, y up.
  Vector2 min{0.0f}, max{0.0f};
  /// Atlas coordinates in [0, 1].
  Vector2 uvMin{0.0f}, uvMax{0.0f};
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  /// The widest line's width and the lines' total height.
  Vector2 size{0.0f};
};

class TextLayout {
 public:
  /// Lays `utf8` out in a box of `boxSize` (origin at the bottom left). A zero-width box never
  /// wraps and aligns around x = 0 (a zero height likewise around y = 0): a text anchored at
  /// a point.
  static TextBlock Layout(Font& font, std::string_view utf8, const Vector2& boxSize, const TextStyle& style);
  /// Code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on.
  static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace Engine
