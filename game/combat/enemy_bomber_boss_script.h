#pragma once
// The boss: a bomber that wears the saved world's head.
#include "engine/core/object.h"
#include "game/combat/enemy_bomber_script.h"

namespace Skerrow {

class EnemyBomberBossScript : public EnemyBomberScript {
 public:
  /// The bomber's Construct, then the world's head on `HeadRoot`.
  void Construct(EnemyType type, int index) override;

  /// Where the head is attached.
  void SetHeadRoot(Engine::Node* headRoot) { _headRoot = headRoot; }

 private:
  Engine::Ref<Engine::Node> _headRoot;
};

}  // namespace Skerrow
