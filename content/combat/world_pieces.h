#pragma once
// What changes from world to world in the duel: the boss's head and the tower, one of each
// per world, by the names the template factory lists.
#include "engine/core/scene_object.h"

namespace Content {

class WorldPieces {
 public:
  static Engine::SceneObject* BuildCrown();
  static Engine::SceneObject* BuildHelmet();
  static Engine::SceneObject* BuildPirateHat();
  /// A tower of stacked blocks of `color` with battlements; its pieces break off from the
  /// top down.
  static Engine::SceneObject* BuildTower(const char* name, unsigned color);

  /// Blocks per layer and layers of every tower.
  static constexpr int BlocksPerLayer = 3;
  static constexpr int Layers = 5;
};

}  // namespace Content
