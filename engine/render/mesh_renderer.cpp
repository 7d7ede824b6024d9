#include "engine/render/mesh_renderer.h"

namespace Engine {

const MaterialPtr& MeshRenderer::DefaultMaterial() {
  static const MaterialPtr material = std::make_shared<Material>(ShaderKind::Lit, "Default-Lit");
  return material;
}

void MeshRenderer::Collect(const RenderView&, DrawList& out) {
  if (!_mesh || _mesh->TriangleCount() == 0) return;
  out.push_back(MakeItem(_mesh, GetSharedMaterial()));
}

}  // namespace Engine
