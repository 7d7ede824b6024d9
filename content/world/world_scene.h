#pragma once
// The world part of the main level scene: the EnviromentManager with its settings (and the
// shore spawner it keeps at hand), and the sea. The level manager calls the manager's Construct
// once the waypoints and enemies exist.
//
//   WorldSceneParts world = WorldScene::Build();
//   gameManager->SetEnviromentManager(world.enviromentManager);
namespace Skerrow {
class EnviromentManager;
class ShoreSpawner;
class WaterScript;
}  // namespace Skerrow

namespace Content {

struct WorldSceneParts {
  Skerrow::EnviromentManager* enviromentManager = nullptr;
  Skerrow::ShoreSpawner* shoreSpawner = nullptr;
  Skerrow::WaterScript* water = nullptr;
};

class WorldScene {
 public:
  /// Island radius of the level: the bridge lengths and the decoration distances rely on it.
  static constexpr float IslandRadius = 2.5f;
  /// The nearest an island's decoration stands to its centre; the ground inside is clear.
  static constexpr float DecorInnerDistance = IslandRadius + 1.3f;

  /// Creates the manager's object and the sea in the active scene.
  static WorldSceneParts Build();
};

}  // namespace Content
