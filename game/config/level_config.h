#pragma once
// One level entry: the enemies of the level, in the order the player meets them. The list sets
// how many there are, their kinds, and where a boss or a tower stands.
#include <vector>

#include "framework/core/asset_reader.h"
#include "game/config/enemy_type.h"

namespace Skerrow {

class LevelConfig {
 public:
  const std::vector<EnemyType>& EnemyTypes() const { return _enemyLevels; }
  int EnemyCount() const { return static_cast<int>(_enemyLevels.size()); }

  /// The record as the asset holds it; the enemy list may not be empty.
  static LevelConfig FromAsset(const KestFramework::AssetReader& reader);

 private:
  std::vector<EnemyType> _enemyLevels;
};

}  // namespace Skerrow
