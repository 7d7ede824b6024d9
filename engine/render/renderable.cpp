#include "engine/render/renderable.h"

#include <atomic>

#include "engine/core/scene_object.h"
#include "engine/render/render_world.h"

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextRenderOrder{1};
}

Renderable::Renderable() : _renderOrder(g_nextRenderOrder++) {}

void Renderable::OnEnable() { RenderWorld::Current().Add(this); }
void Renderable::OnDisable() { RenderWorld::Current().Remove(this); }

DrawItem Renderable::MakeItem(MeshPtr mesh, MaterialPtr material) const {
  DrawItem item;
  item.mesh = std::move(mesh);
  item.material = std::move(material);
  item.model = GetNode().LocalToWorldMatrix();
  item.sortingOrder = _sortingOrder;
  item.order = _renderOrder;
  return item;
}

Matrix4 Renderable::FacingMatrix(const RenderView& view) const {
  Vector3 scale = GetNode().LossyScale();
  Matrix4 facing(1.0f);
  facing[0] = Vector4(view.right * scale.x, 0.0f);
  facing[1] = Vector4(view.up * scale.y, 0.0f);
  facing[2] = Vector4(view.forward * scale.z, 0.0f);
  facing[3] = Vector4(GetNode().Position(), 1.0f);
  return facing;
}

}  // namespace Engine
