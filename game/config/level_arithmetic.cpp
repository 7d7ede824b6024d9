// GameProgress's level arithmetic lives with the balance formulas rather than with the save
// record: it divides by the configured number of levels in a world, which the save floor
// cannot see. The declarations stay on GameProgress, where every caller looks for them.
#include <cmath>

#include "game/config/game_config.h"
#include "game/save/game_progress.h"

namespace Skerrow {

int GameProgress::GetWorldIndex(int levelIndex) {
  const float levels = static_cast<float>(GameConfig::TotalLevelInWorld());
  return static_cast<int>(std::floor(static_cast<float>(LevelOrSaved(levelIndex)) / levels));
}

int GameProgress::GetDoubleWorldIndex(int levelIndex) {
  const float levels = static_cast<float>(GameConfig::TotalLevelInWorld());
  return static_cast<int>(std::floor(static_cast<float>(LevelOrSaved(levelIndex)) / (levels * 2.0f)));
}

bool GameProgress::IsTowerLevel(int levelIndex) {
  return (LevelOrSaved(levelIndex) + 1) % GameConfig::TotalLevelInWorld() == 0;
}

}  // namespace Skerrow
