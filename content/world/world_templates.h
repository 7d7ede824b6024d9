#pragma once
// The templates of the visual worlds, by the names the configuration assets use. Each look's
// island, tower island, bridge and decorations, with their palette, come from
// SingletonAssets/Content.WorldLooks.json; today that file registers:
//   lagoon (worlds 0-1): "Island", "IslandTower", "Bridge", decorations "Palm", "Bush", "Rock",
//                        "Buoy", "Barrel"
//   reef   (worlds 2-3): "IslandRocky", "IslandTowerRocky", "BridgeBamboo", decorations
//                        "ReefPalm", "ReefRock", "Coral", "Buoy"
//   both:                "Water" (the sea with its WaterScript), "Shore" (one shore piece)
// and the water texture "WaterWaves".
namespace Content {

/// Registers the world templates and textures. Call once per process, before the level scene.
void RegisterWorld();

class WorldTemplates {
 public:
  /// Height of the water line: the sea's rest height, where every decoration is placed.
  static constexpr float WaterY = -0.35f;
  /// Where the sea's centre lies: well ahead of the start, under the whole line of islands.
  static constexpr float SeaCentreZ = 50.0f;
  static constexpr float SeaSize = 420.0f;
};

}  // namespace Content
