#pragma once
// The main level booted into play, as a player meets it: the start popup closed, the player on
// the first waypoint, a finger down on the touch panel and the power bar's marker sweeping, the
// whole level (islands, enemies, water, HUD, camera) live. The save folder is the benchmark's
// own, removed again afterwards.
#include <filesystem>

#include "engine/core/runtime.h"

namespace SkerrowBench {

class MainLevelInPlay {
 public:
  /// Boots the game with seed 7 into the player's turn; Ready() tells whether it got there.
  MainLevelInPlay();
  ~MainLevelInPlay();
  MainLevelInPlay(const MainLevelInPlay&) = delete;
  MainLevelInPlay& operator=(const MainLevelInPlay&) = delete;

  /// True once the player's turn began and the finger is down.
  bool Ready() const { return _ready; }
  /// True while the power bar is still on screen (the turn has not ended).
  bool InTurn();
  Engine::Runtime& Runtime() { return *_runtime; }

 private:
  std::filesystem::path _data;
  std::unique_ptr<Engine::Runtime> _runtime;
  bool _ready = false;
};

}  // namespace SkerrowBench
