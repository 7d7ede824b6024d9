#include "game/world/water_script.h"

#include "engine/core/named_textures.h"
#include "engine/render/mesh_renderer.h"
#include "game/config/game_config.h"

namespace Skerrow {

void WaterScript::Awake() {
  const WorldConfig& world = GameConfig::GetWorldConfig(-1);
  auto* renderer = GetComponent<Engine::MeshRenderer>();
  if (!renderer) return;
  Engine::MaterialPtr material =
      _waterMaterial ? _waterMaterial->Clone() : std::make_shared<Engine::Material>(Engine::ShaderKind::Water, "Water");
  material->SetMainTexture(Engine::NamedTextures::Find(world.WaterTexture()));
  material->SetColor(world.WaterColor());
  renderer->SetMaterial(material);
}

}  // namespace Skerrow
