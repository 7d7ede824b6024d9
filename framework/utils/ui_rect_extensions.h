#pragma once
// Sizing and placing UI rectangles through their anchored position, size delta and pivot.
// "Width" and "height" here are the size delta's, the rectangle's size when its anchors meet.
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace KestFramework {

class UiRectExtensions {
 public:
  using RectTransform = Engine::RectTransform;

  /// Size delta (width, old height).
  static void SetWidth(RectTransform& rect, float width);
  /// Size delta (old width, height).
  static void SetHeight(RectTransform& rect, float height);
  static void SetAnchoredPositionX(RectTransform& rect, float x);
  /// Anchored position (old x, y).
  static void SetAnchoredPositionY(RectTransform& rect, float y);
  static void TranslateX(RectTransform& rect, float x);
  static void TranslateY(RectTransform& rect, float y);
  static void TranslateXY(RectTransform& rect, float x, float y);

  /// Anchored x + width x (anchor - pivot x): the x of the point at `anchor` across the rectangle.
  static float GetPositionX(const RectTransform& rect, float anchor);
  /// Anchored y + height x (anchor - pivot y).
  static float GetPositionY(const RectTransform& rect, float anchor);
  static float GetLeft(const RectTransform& rect) { return GetPositionX(rect, 0.0f); }
  static float GetCenter(const RectTransform& rect) { return GetPositionX(rect, 0.5f); }
  static float GetRight(const RectTransform& rect) { return GetPositionX(rect, 1.0f); }
  static float GetBottom(const RectTransform& rect) { return GetPositionY(rect, 0.0f); }
  static float GetMiddle(const RectTransform& rect) { return GetPositionY(rect, 0.5f); }
  static float GetTop(const RectTransform& rect) { return GetPositionY(rect, 1.0f); }

  /// Puts the point at (anchorX, anchorY) of the rectangle at (x, y), z 0.
  static void SetPosition(RectTransform& rect, float x, float y, float anchorX, float anchorY);
  static void SetCenter(RectTransform& rect, float x, float y) { SetPosition(rect, x, y, 0.5f, 0.5f); }
  static void SetBottomLeft(RectTransform& rect, float x, float y) { SetPosition(rect, x, y, 0.0f, 0.0f); }
  static void SetBottomRight(RectTransform& rect, float x, float y) { SetPosition(rect, x, y, 1.0f, 0.0f); }
  static void SetBottom(RectTransform& rect, float x, float y) { SetPosition(rect, x, y, 0.5f, 0.0f); }

  /// Makes the rectangle's first child an enlarged touch area: its size is the rectangle's plus
  /// the paddings, placed so that they stick out on their sides. Nothing without a child.
  static void SetTouch(RectTransform& rect, float paddingLeft, float paddingTop, float paddingRight,
                       float paddingBottom);
};

}  // namespace KestFramework
