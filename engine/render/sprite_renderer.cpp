#include "engine/render/sprite_renderer.h"

#include "engine/core/node.h"

namespace Engine {

const MaterialPtr& SpriteRenderer::DefaultMaterial() {
  static const MaterialPtr material = [] {
    auto m = std::make_shared<Material>(ShaderKind::Unlit, "Sprites-Default");
    m->SetBlend(BlendMode::AlphaBlend);
    m->SetDoubleSided(true);
    return m;
  }();
  return material;
}

SpriteRenderer::SpriteRenderer() : _material(DefaultMaterial()), _quad(std::make_shared<Mesh>()) {}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  _sprite = std::move(sprite);
  _dirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
  _flipX = flip;
  _dirty = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
  _flipY = flip;
  _dirty = true;
}

void SpriteRenderer::Rebuild() {
  _dirty = false;
  _quad->Clear();
  if (!_sprite || !_sprite->texture) return;
  const Sprite& sprite = *_sprite;
  Vector2 size = sprite.WorldSize();
  float left = -sprite.pivot.x * size.x, bottom = -sprite.pivot.y * size.y;
  float right = left + size.x, top = bottom + size.y;
  float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
  float u0 = sprite.rect.x / tw, u1 = (sprite.rect.x + sprite.rect.width) / tw;
  float v0 = sprite.rect.y / th, v1 = (sprite.rect.y + sprite.rect.height) / th;
  if (_flipX) std::swap(u0, u1);
  if (_flipY) std::swap(v0, v1);
  const Vector3 normal(0.0f, 0.0f, -1.0f);
  auto& vertices = _quad->Vertices();
  vertices.push_back(MeshVertex{{left, bottom, 0}, normal, {u0, v0}, Color::White()});
  vertices.push_back(MeshVertex{{left, top, 0}, normal, {u0, v1}, Color::White()});
  vertices.push_back(MeshVertex{{right, top, 0}, normal, {u1, v1}, Color::White()});
  vertices.push_back(MeshVertex{{right, bottom, 0}, normal, {u1, v0}, Color::White()});
  _quad->Indices() = {0, 1, 2, 0, 2, 3};
  _quad->MarkDirty();
}

void SpriteRenderer::Collect(const RenderView& view, DrawList& out) {
  if (_dirty) Rebuild();
  if (_quad->TriangleCount() == 0 || _color.a <= 0.0f) return;
  DrawItem item = MakeItem(_quad, _material ? _material : DefaultMaterial());
  if (_billboard) {
    item.model = FacingMatrix(view);
  }
  item.texture = _sprite->texture;
  item.tint = _color;
  out.push_back(std::move(item));
}

}  // namespace Engine
