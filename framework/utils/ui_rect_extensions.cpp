#include "framework/utils/ui_rect_extensions.h"

#include "engine/core/scene_object.h"

namespace KestFramework {

using Engine::RectTransform;
using Engine::Vector2;

void UiRectExtensions::SetWidth(RectTransform& rect, float width) {
  rect.SetSizeDelta(Vector2(width, rect.SizeDelta().y));
}
void UiRectExtensions::SetHeight(RectTransform& rect, float height) {
  rect.SetSizeDelta(Vector2(rect.SizeDelta().x, height));
}
void UiRectExtensions::SetAnchoredPositionX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition(Vector2(x, rect.AnchoredPosition().y));
}
void UiRectExtensions::SetAnchoredPositionY(RectTransform& rect, float y) {
  rect.SetAnchoredPosition(Vector2(rect.AnchoredPosition().x, y));
}
void UiRectExtensions::TranslateX(RectTransform& rect, float x) { TranslateXY(rect, x, 0.0f); }
void UiRectExtensions::TranslateY(RectTransform& rect, float y) { TranslateXY(rect, 0.0f, y); }
void UiRectExtensions::TranslateXY(RectTransform& rect, float x, float y) {
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(x, y));
}

float UiRectExtensions::GetPositionX(const RectTransform& rect, float anchor) {
  return rect.AnchoredPosition().x + rect.SizeDelta().x * (anchor - rect.Pivot().x);
}
float UiRectExtensions::GetPositionY(const RectTransform& rect, float anchor) {
  return rect.AnchoredPosition().y + rect.SizeDelta().y * (anchor - rect.Pivot().y);
}

void UiRectExtensions::SetPosition(RectTransform& rect, float x, float y, float anchorX, float anchorY) {
  const Vector2 size = rect.SizeDelta();
  const Vector2 pivot = rect.Pivot();
  rect.SetAnchoredPosition(Vector2(x + (pivot.x - anchorX) * size.x, y + (pivot.y - anchorY) * size.y));
  Engine::Node& node = rect.GetNode();
  Engine::Vector3 local = node.LocalPosition();
  if (local.z != 0.0f) node.SetLocalPosition(Engine::Vector3(local.x, local.y, 0.0f));
}

void UiRectExtensions::SetTouch(RectTransform& rect, float paddingLeft, float paddingTop, float paddingRight,
                                float paddingBottom) {
  if (rect.GetNode().ChildCount() == 0) return;
  RectTransform* touch = RectTransform::Of(rect.GetNode().GetChild(0)->GetSceneObject());
  const Vector2 size = rect.SizeDelta();
  touch->SetSizeDelta(Vector2(size.x + paddingLeft + paddingRight, size.y + paddingTop + paddingBottom));
  SetPosition(*touch, -size.x / 2 - paddingLeft, -size.y / 2 - paddingBottom, 0.0f, 0.0f);
}

}  // namespace KestFramework
