#pragma once
// The tower that closes each world: it never throws back. Every bomb that reaches it and
// leaves it standing, hit or miss, spends one bomb of the level's budget (Enemy_BombConsume);
// the bomb that brings it down spends none.
#include "game/combat/enemy_script.h"

namespace Skerrow {

class EnemyTowerScript : public EnemyScript {
 public:
  /// The base's hit points, then the saved world's tower model under this node.
  void Construct(EnemyType type, int index) override;

 protected:
  void OnHitted() override;
  void OnMissed() override;
};

}  // namespace Skerrow
