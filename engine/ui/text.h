#pragma once
// A run of text in its rectangle. The renderer lays it out with its glyph atlas; the UI
// only says where, how big, how aligned and whether it wraps. Texts let pointers through
// by default, so a caption over the play area never swallows a touch.
#include <algorithm>
#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  const std::string& GetText() const { return _text; }
  /// UTF-8.
  void SetText(std::string text) { _text = std::move(text); }
  /// In canvas units (reference pixels on a screen canvas).
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignH AlignH() const { return _alignH; }
  TextAlignV AlignV() const { return _alignV; }
  void SetAlignment(TextAlignH horizontal, TextAlignV vertical) {
    _alignH = horizontal;
    _alignV = vertical;
  }
  /// Breaks lines at the rectangle's width.
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  /// A solid ring `width` canvas units wide round the letters (0: none), so they read whole
  /// over anything behind them. Up to a sixth of the font size shows whole.
  float OutlineWidth() const { return _outlineWidth; }
  const Color& OutlineColor() const { return _outlineColor; }
  /// A line too wide for the rectangle is drawn smaller, so it fits: a number that grows
  /// ("1250") never runs into what stands beside it. Off by default; ignored when wrapping.
  bool ShrinkToFit() const { return _shrinkToFit; }
  void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }
  void SetOutline(float width, const Color& color) {
    _outlineWidth = std::max(0.0f, width);
    _outlineColor = color;
  }

  void Populate(const GraphicDrawContext& context, std::vector<UiDrawItem>& out) const override;

 private:
  std::string _text;
  float _fontSize = 48.0f;
  TextAlignH _alignH = TextAlignH::Center;
  TextAlignV _alignV = TextAlignV::Middle;
  bool _wrap = false;
  bool _bold = true;
  float _outlineWidth = 0.0f;
  Color _outlineColor = Color::Black();
  bool _shrinkToFit = false;
};

}  // namespace Engine
