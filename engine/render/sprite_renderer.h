#pragma once
// Draws a sprite in its node's xy plane, facing -z, sized by the sprite's pixels per unit and
// placed by its pivot; tinted by a colour (its alpha fades it).
#include "engine/core/texture.h"
#include "engine/render/renderable.h"

namespace Engine {

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer();

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip);
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip);
  /// Turns the sprite to face the camera (its up stays the camera's up).
  bool Billboard() const { return _billboard; }
  void SetBillboard(bool billboard) { _billboard = billboard; }

  const MaterialPtr& GetSharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

  void Collect(const RenderView& view, DrawList& out) override;

  /// The unlit, alpha-blended, double-sided material sprites start with.
  static const MaterialPtr& DefaultMaterial();

 private:
  void Rebuild();

  SpritePtr _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  bool _billboard = false;
  MaterialPtr _material;
  MeshPtr _quad;
  bool _dirty = true;
};

}  // namespace Engine
