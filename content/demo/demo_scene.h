#pragma once
// The demo the runner shows until the game's scenes take over: a line of islands on animated
// water, palms and rocks, the player facing an enemy across a bridge, a bomb with its trail
// flying each way, explosions, a damage number, an aiming cone, a tower at the far end.
namespace Content {

class DemoScene {
 public:
  static constexpr int BuildIndex = 0;
  static constexpr const char* Name = "Demo";

  /// Registers the scene at BuildIndex and the templates it uses.
  static void Register();
  /// Builds the scene's objects into the current runtime.
  static void Build();
};

}  // namespace Content
