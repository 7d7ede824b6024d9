#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors, an anchored
// position, a size delta and a pivot. It sits beside the object's Node: the node's local
// position is the pivot's place relative to the parent's pivot (in canvas units), so code
// that moves the node moves the element, and code that sets the anchored position moves the
// node. Rotation and scale stay the node's own.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/texture.h"
#include "engine/math/math.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class SceneObject;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  /// The object's RectTransform, added when it has none.
  static RectTransform* Of(SceneObject& object);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  /// The pivot's offset from the anchors' reference point (the anchors blended by the pivot).
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// The size beyond the span of the anchors (the whole size when both anchors coincide).
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size);
  /// Normalised point of the rectangle it is placed and scaled about; (0.5, 0.5) is the centre.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  /// Lower-left corner's offset from the lower-left anchor.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  /// Upper-right corner's offset from the upper-right anchor.
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);
  /// Keeps the anchors and sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors at the parent's corners with no offsets: the element fills its parent.
  void Stretch();

  /// The rectangle in the element's own space, relative to the pivot.
  Rect GetRect() const;
  Vector2 Size() const;
  /// Corners (bottom-left, top-left, top-right, bottom-right) in world space through the nodes.
  void GetWorldCorners(Vector3 corners[4]) const;
  /// The outermost canvas above (or on) the element, nullptr outside any canvas.
  Canvas* RootCanvas() const;

  /// The UI components on this object (the dead ones read empty), kept here as they wake
  /// so that drawing and hit testing need not search the object's components.
  const std::vector<Ref<Graphic>>& Graphics() const { return _graphics; }
  const std::vector<Ref<CanvasGroup>>& Groups() const { return _groups; }
  LayoutGroup* Layout() const { return _layout.Get(); }

  /// The rectangle computed from a known parent rectangle (the layout pass walks top down).
  Rect RectIn(const Rect& parentRect) const;
  /// Brings the node and the rectangle into agreement after either changed; the canvas runs it
  /// top down before drawing and hit testing.
  void Sync(const Rect& parentRect);

  bool WantsUpdate() const override { return false; }
  void Awake() override;

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class Graphic;
  friend class LayoutGroup;
  /// A root canvas on this object sizes the rectangle, and its node is left alone.
  bool DrivenByCanvas() const;
  Rect ParentRect() const;
  Vector2 ReferencePoint(const Rect& parentRect) const;
  void PullNode() const;
  void PushNode(const Rect& parentRect);
  /// After the rectangle changed size, children placed in it follow.
  void SyncChildren();
  void Changed();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  mutable Vector2 _anchoredPosition{0.0f, 0.0f};
  Vector2 _sizeDelta{100.0f, 100.0f};
  Vector2 _pivot{0.5f, 0.5f};
  Ref<Canvas> _ownCanvas;  // a canvas on this object sizes the rectangle itself
  std::vector<Ref<Graphic>> _graphics;
  std::vector<Ref<CanvasGroup>> _groups;
  Ref<LayoutGroup> _layout;

  // What the node was last set to, against which parent, so that a move of the node by other
  // code can be told from a change of the parent's rectangle.
  mutable Vector2 _syncedLocal{0.0f, 0.0f};
  mutable Vector2 _syncedAnchored{0.0f, 0.0f};
  mutable Rect _syncedParentRect;
  mutable const Node* _syncedParent = nullptr;
  mutable bool _synced = false;
};

}  // namespace Engine
