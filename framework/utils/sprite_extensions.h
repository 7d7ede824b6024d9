#pragma once
// Sizes, pivots and texture coordinates of sprites. A sprite's bounds are its rectangle in
// world units (pixels / pixelsPerUnit) placed around its pivot.
#include "engine/core/texture.h"
#include "engine/math/math.h"

namespace KestFramework {

class SpriteExtensions {
 public:
  using Sprite = Engine::Sprite;
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;

  /// Bounds width in world units.
  static float GetWidth(const Sprite& sprite) { return sprite.WorldSize().x; }
  /// Bounds height in world units.
  static float GetHeight(const Sprite& sprite) { return sprite.WorldSize().y; }
  /// The scale that makes the sprite desireWidth x desireHeight: (w / width, h / height, 0).
  static Vector3 GetFitScale(const Sprite& sprite, float desireWidth, float desireHeight);
  /// The height that keeps the aspect at `width`.
  static float GetFixedHeight(const Sprite& sprite, float width);
  /// The width that keeps the aspect at `height`.
  static float GetFixedWidth(const Sprite& sprite, float height);
  /// The pivot as a fraction of the bounds, (0.5, 0.5) at the centre.
  static Vector2 NormalizedPivot(const Sprite& sprite);

  /// Texture coordinates of the sprite's rectangle; flipX swaps left and right, flipY top and
  /// bottom. All four are 0 when the sprite has no texture.
  static void GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom, bool flipX,
                     bool flipY);
  /// The corners without flips: uv0 (left, bottom), uv1 (left, top), uv2 (right, bottom), uv3 (right, top).
  static void GetUVs(const Sprite& sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3);
  /// uv0 = (left, bottom) and uvSize = the rectangle's size in texture fractions. A missing
  /// sprite logs "Can't get uvs, sprite is null" (debug builds) and leaves both unchanged.
  static void GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uvSize);

  /// Shifts a quad drawn centred so that it sits on the sprite's pivot instead (mirrored on
  /// flipped axes): left and right move by width x (0.5 - pivot x), top and bottom likewise.
  static void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX,
                            bool flipY);
};

}  // namespace KestFramework
