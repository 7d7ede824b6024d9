#include "engine/ui/rect_transform.h"

#include <limits>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

namespace {
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
Vector2 LocalXY(const Node& node) { return Vector2(node.LocalPosition()); }
}  // namespace

RectTransform* RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() { PullNode(); }

bool RectTransform::DrivenByCanvas() const {
  Canvas* canvas = _ownCanvas.Get();
  return canvas && canvas->IsRootCanvas();
}

// --- placement ---

Rect RectTransform::ParentRect() const {
  const Node* parent = GetNode().Parent();
  if (!parent) return Rect{};
  if (const auto* parentRect = parent->GetSceneObject().GetComponent<RectTransform>()) return parentRect->GetRect();
  return Rect{};  // a plain node: a point at its origin
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
  Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  return Vector2(parentRect.x, parentRect.y) + Vector2(parentRect.width, parentRect.height) * anchor;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  if (DrivenByCanvas()) {
    Canvas* canvas = _ownCanvas.Get();
    Vector2 size = canvas->Size();
    Vector2 pivot = canvas->RenderMode() == CanvasRenderMode::ScreenSpace ? Vector2(0.5f) : _pivot;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
  Vector2 size = Vector2(parentRect.width, parentRect.height) * (_anchorMax - _anchorMin) + _sizeDelta;
  return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
  if (DrivenByCanvas()) return RectIn(Rect{});
  return RectIn(ParentRect());
}

Vector2 RectTransform::Size() const {
  Rect rect = GetRect();
  return Vector2(rect.width, rect.height);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect rect = GetRect();
  const Node& node = GetNode();
  corners[0] = node.TransformPoint(Vector3(rect.x, rect.y, 0.0f));
  corners[1] = node.TransformPoint(Vector3(rect.x, rect.y + rect.height, 0.0f));
  corners[2] = node.TransformPoint(Vector3(rect.x + rect.width, rect.y + rect.height, 0.0f));
  corners[3] = node.TransformPoint(Vector3(rect.x + rect.width, rect.y, 0.0f));
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const Node* node = &GetNode(); node; node = node->Parent())
    if (auto* canvas = node->GetSceneObject().GetComponent<Canvas>()) found = canvas;
  return found;
}

// --- keeping the node and the rectangle in agreement ---

void RectTransform::PullNode() const {
  if (DrivenByCanvas()) return;
  const Node& node = GetNode();
  Vector2 local = LocalXY(node);
  bool reparented = node.Parent() != _syncedParent;
  if (!_synced || (reparented && local != _syncedLocal)) {
    // First contact, or re-parented keeping the world placement: the node's place is the truth.
    Rect parentRect = ParentRect();
    _anchoredPosition = local - ReferencePoint(parentRect);
    _syncedAnchored = _anchoredPosition;
    _syncedLocal = local;
    _syncedParentRect = parentRect;
    _syncedParent = node.Parent();
    _synced = true;
    return;
  }
  // Re-parented keeping the local placement: the anchored position stands, the next push
  // places the node in its new parent.
  if (reparented) return;
  if (local != _syncedLocal) {
    _anchoredPosition = local - ReferencePoint(_syncedParentRect);
    _syncedAnchored = _anchoredPosition;
    _syncedLocal = local;
  }
}

void RectTransform::PushNode(const Rect& parentRect) {
  if (DrivenByCanvas()) return;
  Node& node = GetNode();
  // Nothing moved since the last agreement: leave the node exactly as its owner set it.
  if (_synced && node.Parent() == _syncedParent && SameRect(parentRect, _syncedParentRect) &&
      LocalXY(node) == _syncedLocal && _anchoredPosition == _syncedAnchored)
    return;
  Vector2 local = ReferencePoint(parentRect) + _anchoredPosition;
  if (local != LocalXY(node)) node.SetLocalPosition(Vector3(local, node.LocalPosition().z));
  _syncedLocal = local;
  _syncedAnchored = _anchoredPosition;
  _syncedParentRect = parentRect;
  _syncedParent = node.Parent();
  _synced = true;
}

void RectTransform::Sync(const Rect& parentRect) {
  PullNode();
  PushNode(parentRect);
}

void RectTransform::SyncChildren() {
  Rect own = GetRect();
  for (Node* child : GetNode().Children())
    if (auto* childRect = child->GetSceneObject().GetComponent<RectTransform>()) {
      childRect->Sync(own);
      childRect->SyncChildren();
    }
}

void RectTransform::Changed() {
  PushNode(ParentRect());
  SyncChildren();
}

// --- properties ---

Vector2 RectTransform::AnchoredPosition() const {
  PullNode();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  PullNode();
  _anchoredPosition = position;
  PushNode(ParentRect());
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  PullNode();
  _anchorMin = min;
  _anchorMax = max;
  // The anchored position now counts from another point: the node must follow even when the
  // anchored position itself stays the same, so the last agreement no longer holds.
  _syncedAnchored = Vector2(std::numeric_limits<float>::quiet_NaN());
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (size == _sizeDelta) return;
  PullNode();
  _sizeDelta = size;
  Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == _pivot) return;
  PullNode();
  _pivot = pivot;
  // Between stretched anchors the pivot moves the reference point too.
  _syncedAnchored = Vector2(std::numeric_limits<float>::quiet_NaN());
  Changed();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
  Vector2 change = offset - OffsetMin();
  PullNode();
  _sizeDelta -= change;
  _anchoredPosition += change * (Vector2(1.0f) - _pivot);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  Vector2 change = offset - OffsetMax();
  PullNode();
  _sizeDelta += change;
  _anchoredPosition += change * _pivot;
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect parent = ParentRect();
  Vector2 sizeDelta = _sizeDelta;
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
  else
    sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(sizeDelta);
}

void RectTransform::Stretch() {
  PullNode();
  _anchorMin = Vector2(0.0f);
  _anchorMax = Vector2(1.0f);
  _sizeDelta = Vector2(0.0f);
  _anchoredPosition = Vector2(0.0f);
  Changed();
}

}  // namespace Engine
