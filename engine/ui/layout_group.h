#pragma once
// Lines up the active children of a rectangle in a row or a column, keeping their sizes
// (a strip of level nodes, a column of settings switches). The canvas applies it before it
// places the children.
#include "engine/core/component.h"
#include "engine/core/texture.h"
#include "engine/math/math.h"

namespace Engine {

class LayoutGroup : public Component {
 public:
  enum class Direction { Horizontal, Vertical };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction) { _direction = direction; }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding) { _padding = padding; }
  /// Where the line sits in the free space: (0, 0) bottom left, (0.5, 0.5) centred, (1, 1) top right.
  Vector2 ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(Vector2 alignment) { _childAlignment = alignment; }

  /// Places the children in `ownRect` (the group's rectangle in its own space): rows run left
  /// to right and columns top to bottom, in sibling order.
  void Arrange(const Rect& ownRect);

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Direction _direction = Direction::Horizontal;
  float _spacing = 0.0f;
  Padding _padding;
  Vector2 _childAlignment{0.5f, 0.5f};
};

}  // namespace Engine
