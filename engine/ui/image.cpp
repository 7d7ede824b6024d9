#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// Canvas units are reference pixels; a sprite of 100 pixels per unit maps one to one.
constexpr float ReferencePixelsPerUnit = 100.0f;

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

UvRect SpriteUvs(const Sprite* sprite) {
  if (!sprite || !sprite->texture) return {};
  float width = static_cast<float>(sprite->texture->Width());
  float height = static_cast<float>(sprite->texture->Height());
  return {sprite->rect.x / width, sprite->rect.y / height, (sprite->rect.x + sprite->rect.width) / width,
          (sprite->rect.y + sprite->rect.height) / height};
}
}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = std::max(0.01f, multiplier); }

void Image::SetNativeSize() {
  if (!_sprite) return;
  float scale = ReferencePixelsPerUnit / _sprite->pixelsPerUnit;
  RectTransform& rect = GetRectTransform();
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
  rect.SetSizeDelta(Vector2(_sprite->rect.width, _sprite->rect.height) * scale);
}

void Image::AddQuad(const GraphicDrawContext& context, const Color& color, float x0, float y0, float x1, float y1,
                    float u0, float v0, float u1, float v1, std::vector<UiDrawItem>& out, bool textured) const {
  if (x1 <= x0 || y1 <= y0) return;
  UiQuad quad;
  MapRect(context, x0, y0, x1, y1, quad.corners);
  quad.uvs[0] = Vector2(u0, v0);
  quad.uvs[1] = Vector2(u0, v1);
  quad.uvs[2] = Vector2(u1, v1);
  quad.uvs[3] = Vector2(u1, v0);
  quad.color = color;
  if (_sprite && textured) quad.texture = _sprite->texture;
  out.emplace_back(std::move(quad));
}

void Image::Populate(const GraphicDrawContext& context, std::vector<UiDrawItem>& out) const {
  Color color = DrawColor();
  color.a *= context.alpha;
  if (color.a <= 0.0f) return;
  const Engine::Rect& rect = context.rect;
  UvRect uv = SpriteUvs(_sprite.get());
  float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;

  if (_type == ImageType::Sliced && _sprite && _sprite->border != Vector4(0.0f)) {
    PopulateSliced(context, color, rect, out);
    return;
  }
  if (_type == ImageType::Filled) {
    if (_fillAmount <= 0.0f) return;
    // The covered part of the rectangle shows the same part of the sprite, not a squeezed whole.
    bool horizontal = _fillMethod == FillMethod::Horizontal;
    float& lo = horizontal ? x0 : y0;
    float& hi = horizontal ? x1 : y1;
    float& uvLo = horizontal ? uv.u0 : uv.v0;
    float& uvHi = horizontal ? uv.u1 : uv.v1;
    float extent = (hi - lo) * _fillAmount;
    float uvExtent = (uvHi - uvLo) * _fillAmount;
    if (_fillOrigin == FillOrigin::Start) {
      hi = lo + extent;
      uvHi = uvLo + uvExtent;
    } else {
      lo = hi - extent;
      uvLo = uvHi - uvExtent;
    }
  }
  AddQuad(context, color, x0, y0, x1, y1, uv.u0, uv.v0, uv.u1, uv.v1, out);
}

void Image::PopulateSliced(const GraphicDrawContext& context, const Color& color, const Engine::Rect& rect,
                           std::vector<UiDrawItem>& out) const {
  const Sprite& sprite = *_sprite;
  UvRect uv = SpriteUvs(&sprite);
  // Border in sprite pixels -> canvas units; a rectangle smaller than its borders shrinks them.
  float unitsPerPixel = ReferencePixelsPerUnit / (sprite.pixelsPerUnit * _pixelsPerUnitMultiplier);
  Vector4 border = sprite.border * unitsPerPixel;  // left, bottom, right, top
  float shrinkX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
  float shrinkY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
  border *= Vector4(shrinkX, shrinkY, shrinkX, shrinkY);

  float textureWidth = sprite.texture ? static_cast<float>(sprite.texture->Width()) : 1.0f;
  float textureHeight = sprite.texture ? static_cast<float>(sprite.texture->Height()) : 1.0f;
  float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
  float us[4] = {uv.u0, uv.u0 + sprite.border.x / textureWidth, uv.u1 - sprite.border.z / textureWidth, uv.u1};
  float vs[4] = {uv.v0, uv.v0 + sprite.border.y / textureHeight, uv.v1 - sprite.border.w / textureHeight, uv.v1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const bool middle = row == 1 && column == 1;
      if (middle && !_fillCenter) continue;
      // A one-colour middle: the same pixels without the texture.
      const bool plain = middle && sprite.flatCenter;
      AddQuad(context, plain ? color * *sprite.flatCenter : color, xs[column], ys[row], xs[column + 1], ys[row + 1],
              us[column], vs[row], us[column + 1], vs[row + 1], out, !plain);
    }
}

}  // namespace Engine
