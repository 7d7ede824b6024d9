#include "content/world/world_scene.h"

#include "content/world/world_templates.h"
#include "engine/core/runtime.h"
#include "game/world/enviroment_manager.h"
#include "game/world/shore_spawner.h"
#include "game/world/water_script.h"

namespace Content {

WorldSceneParts WorldScene::Build() {
  WorldSceneParts parts;
  Engine::Runtime::ConstructionScope scope(Engine::Runtime::Current());

  Engine::SceneObject* environment = Engine::SceneObject::Create("EnviromentManager");
  parts.enviromentManager = environment->AddComponent<Skerrow::EnviromentManager>();
  Skerrow::EnviromentManager& manager = *parts.enviromentManager;
  manager.SetIslandRadius(IslandRadius);
  manager.SetBridgeWidth(1.4f);
  // The bridge reaches 0.9 onto each island's grass, past the beach.
  manager.SetBridgeGapSize(1.8f);
  manager.SetDecorPosY(WorldTemplates::WaterY);
  manager.SetDecorCountPerIsland(Engine::Vector2Int(2, 5));
  manager.SetDecorAngleBetween(Engine::Vector2Int(35, 80));
  // Out in the water, clear of the island's beach and of the neighbours' islands.
  manager.SetDecorDistance(Engine::Vector2(DecorInnerDistance, IslandRadius + 3.0f));
  manager.SetDecorAngleAwayBridge(100.0f);

  parts.shoreSpawner = environment->AddComponent<Skerrow::ShoreSpawner>();
  parts.shoreSpawner->SetShoreTemplate(Engine::Template("Shore"));
  parts.shoreSpawner->SetShoreLength(12.0f);
  manager.SetShoreSpawner(parts.shoreSpawner);

  Engine::SceneObject* sea = Engine::Template("Water").Instantiate();
  parts.water = sea->GetComponent<Skerrow::WaterScript>();
  return parts;
}

}  // namespace Content
