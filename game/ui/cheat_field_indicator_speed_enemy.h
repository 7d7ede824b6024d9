#pragma once
// The cheat field of one enemy kind's power bar speed factor (in memory only). It shows and
// edits the base factor, before the world's growth and the cap: showing the effective factor
// while writing the base would change play each time the shown value is entered again.
#include "game/config/enemy_type.h"
#include "game/ui/cheat_field_float.h"

namespace Skerrow {

class CheatFieldIndicatorSpeedEnemy : public CheatFieldFloat {
 public:
  /// The enemy kind whose configuration this field edits.
  EnemyType GetEnemyType() const { return _enemyType; }
  void SetEnemyType(EnemyType type) { _enemyType = type; }

 protected:
  float Read() const override;
  void Write(float value) override;

 private:
  EnemyType _enemyType = EnemyType::Easy;
};

}  // namespace Skerrow
