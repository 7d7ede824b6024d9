#pragma once
// Build indexes of the game's scenes. The start-up scene is the build's first scene, index 0.

namespace Skerrow {

class GameConstants {
 public:
  /// The main level scene.
  static inline const int SceneMainIndex = 1;
  /// The jackpot bonus level scene.
  static inline const int SceneJackpotIndex = 2;
};

}  // namespace Skerrow
