#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutGroup::Awake() { RectTransform::Of(GetSceneObject())->_layout = this; }

void LayoutGroup::Arrange(const Rect& ownRect) {
  std::vector<RectTransform*> items;
  for (Node* child : GetNode().Children())
    if (child->GetSceneObject().ActiveSelf())
      if (auto* rect = child->GetSceneObject().GetComponent<RectTransform>()) items.push_back(rect);
  if (items.empty()) return;

  bool horizontal = _direction == Direction::Horizontal;
  float innerWidth = ownRect.width - _padding.left - _padding.right;
  float innerHeight = ownRect.height - _padding.top - _padding.bottom;
  float line = _spacing * static_cast<float>(items.size() - 1);
  for (RectTransform* item : items) line += horizontal ? item->Size().x : item->Size().y;

  // Offsets from the group's bottom-left corner: x grows along a row, y falls down a column.
  float left = _padding.left, bottom = _padding.bottom;
  float along = horizontal ? left + (innerWidth - line) * _childAlignment.x
                           : bottom + innerHeight - (innerHeight - line) * (1.0f - _childAlignment.y);
  for (RectTransform* item : items) {
    Vector2 size = item->Size();
    Vector2 corner = horizontal ? Vector2(along, bottom + (innerHeight - size.y) * _childAlignment.y)
                                : Vector2(left + (innerWidth - size.x) * _childAlignment.x, along - size.y);
    along += horizontal ? size.x + _spacing : -(size.y + _spacing);
    // Anchored at the group's bottom-left corner, at its own size.
    item->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    item->SetSizeDelta(size);
    item->SetAnchoredPosition(corner + item->Pivot() * size);
  }
}

}  // namespace Engine
