#include "content/ui/mesh_parts.h"

#include <memory>

namespace Content {

Engine::MaterialPtr MeshParts::Lit(const Engine::Color& color) {
  auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, "Combat");
  material->SetColor(color);
  return material;
}

}  // namespace Content
