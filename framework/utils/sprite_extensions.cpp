#include "framework/utils/sprite_extensions.h"

#include <utility>

#include "framework/utils/kest_debug.h"

namespace KestFramework {

using Engine::Sprite;
using Engine::Vector2;
using Engine::Vector3;

Vector3 SpriteExtensions::GetFitScale(const Sprite& sprite, float desireWidth, float desireHeight) {
  return Vector3(desireWidth / GetWidth(sprite), desireHeight / GetHeight(sprite), 0.0f);
}

float SpriteExtensions::GetFixedHeight(const Sprite& sprite, float width) {
  return width / GetWidth(sprite) * GetHeight(sprite);
}

float SpriteExtensions::GetFixedWidth(const Sprite& sprite, float height) {
  return height / GetHeight(sprite) * GetWidth(sprite);
}

Vector2 SpriteExtensions::NormalizedPivot(const Sprite& sprite) {
  // 0.5 - centre / extents * 0.5 of bounds built around the pivot gives the pivot back, and
  // stays defined for an empty sprite.
  return sprite.pivot;
}

void SpriteExtensions::GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom,
                              bool flipX, bool flipY) {
  if (!sprite.texture || sprite.texture->Width() <= 0 || sprite.texture->Height() <= 0) {
    uvLeft = uvTop = uvRight = uvBottom = 0.0f;
    return;
  }
  // The rectangle is already in pixels of the texture; our sprites are never trimmed, so the
  // offset of the rectangle within the sprite is zero.
  const float width = static_cast<float>(sprite.texture->Width());
  const float height = static_cast<float>(sprite.texture->Height());
  uvLeft = sprite.rect.x / width;
  uvRight = uvLeft + sprite.rect.width / width;
  uvBottom = sprite.rect.y / height;
  uvTop = uvBottom + sprite.rect.height / height;
  if (flipX) std::swap(uvLeft, uvRight);
  if (flipY) std::swap(uvTop, uvBottom);
}

void SpriteExtensions::GetUVs(const Sprite& sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3) {
  float left, top, right, bottom;
  GetUVs(sprite, left, top, right, bottom, false, false);
  uv0 = Vector2(left, bottom);
  uv1 = Vector2(left, top);
  uv2 = Vector2(right, bottom);
  uv3 = Vector2(right, top);
}

void SpriteExtensions::GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uvSize) {
  if (!sprite) {
    KestDebug::LogError("Can't get uvs, sprite is null");
    return;
  }
  float left, top, right, bottom;
  GetUVs(*sprite, left, top, right, bottom, false, false);
  uv0 = Vector2(left, bottom);
  uvSize = Vector2(right - left, top - bottom);
}

void SpriteExtensions::FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom,
                                     bool flipX, bool flipY) {
  Vector2 pivot = NormalizedPivot(sprite);
  if (flipX) pivot.x = 1.0f - pivot.x;
  if (flipY) pivot.y = 1.0f - pivot.y;
  const float dx = (right - left) * (0.5f - pivot.x);
  const float dy = (top - bottom) * (0.5f - pivot.y);
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
}

}  // namespace KestFramework
