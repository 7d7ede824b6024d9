#pragma once
// Text in the world (coin labels, damage numbers): laid out in the node's xy plane, reading
// along +x and facing -z, anchored at the node by its alignment. Sizes are font points;
// CharacterSize turns points into world units (10 points = 1 unit by default).
#include <string>

#include "engine/render/font.h"
#include "engine/render/renderable.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

class WorldText : public Renderable {
 public:
  WorldText();

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  /// World units per point.
  float CharacterSize() const { return _characterSize; }
  void SetCharacterSize(float units);
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  TextAlignH AlignH() const { return _alignH; }
  TextAlignV AlignV() const { return _alignV; }
  /// Where the node sits on the text: Center/Middle puts it in the middle of the block.
  void SetAlignment(TextAlignH alignH, TextAlignV alignV);
  /// Lines wrap at this width in world units; 0 never wraps.
  float WrapWidth() const { return _wrapWidth; }
  void SetWrapWidth(float width);
  /// A dark edge around the letters, `width` in ems (up to about 0.15).
  void SetOutline(float width, const Color& color);
  float OutlineWidth() const { return _outlineWidth; }
  /// Turns the text to face the camera every frame (its up stays the camera's up).
  bool FaceCamera() const { return _faceCamera; }
  void SetFaceCamera(bool face) { _faceCamera = face; }

  /// The text's own material (made for it: tinting it changes no other text).
  const MaterialPtr& GetMaterial() const { return _material; }
  /// The font; the game's default font when none was set.
  const FontPtr& GetFont();
  void SetFont(FontPtr font);

  /// Size of the laid-out block in world units (lays the text out if needed).
  Vector2 BlockSize();

  void Collect(const RenderView& view, DrawList& out) override;

  /// The text material every world text starts from (unlit signed-distance glyphs).
  static MaterialPtr MakeMaterial();

 private:
  void Rebuild();

  std::string _text;
  float _fontSize = 10.0f;
  float _characterSize = 0.1f;
  Color _color = Color::White();
  TextAlignH _alignH = TextAlignH::Center;
  TextAlignV _alignV = TextAlignV::Middle;
  float _wrapWidth = 0.0f;
  float _outlineWidth = 0.0f;
  bool _faceCamera = false;
  FontPtr _font;
  MaterialPtr _material;
  MeshPtr _mesh;
  Vector2 _blockSize{0.0f};
  bool _dirty = true;
};

}  // namespace Engine
