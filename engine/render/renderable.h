#pragma once
// Base of every component that draws: while active and enabled it is known to the runtime's
// render world, and each frame it hands the renderer its draw items for every camera.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/draw_item.h"

namespace Engine {

class Renderable : public Component {
 public:
  Renderable();

  /// Among transparent items, lower orders draw first (behind).
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// A fixed number per renderable, in creation order; ties in drawing follow it.
  uint64_t RenderOrder() const { return _renderOrder; }

  /// Adds what this component draws as seen by `view`.
  virtual void Collect(const RenderView& view, DrawList& out) = 0;

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 protected:
  /// An item with this renderable's order, sorting order and world placement filled in.
  DrawItem MakeItem(MeshPtr mesh, MaterialPtr material) const;
  /// The node's position and scale with the camera's orientation: -z toward the camera.
  Matrix4 FacingMatrix(const RenderView& view) const;

 private:
  int _sortingOrder = 0;
  uint64_t _renderOrder;
};

}  // namespace Engine
