#pragma once
// The templates of the duel, by the names the configuration assets use: the player, the
// ordinary enemy, the boss and its heads, the towers, the bomb, the angle indicator.
#include "engine/core/scene_object.h"

namespace Content {

class CombatTemplates {
 public:
  static Engine::SceneObject* BuildPlayer();
  static Engine::SceneObject* BuildEnemy();
  static Engine::SceneObject* BuildEnemyBoss();
  static Engine::SceneObject* BuildEnemyTower();
  static Engine::SceneObject* BuildBomb();
  /// The bomb without its behaviour: mesh, fuse spark, both trails (hidden), body, collider and
  /// the heavier gravity every thrown bomb shares.
  static Engine::SceneObject* BuildBombBody(const char* name);
  static Engine::SceneObject* BuildAngleIndicator();

  /// Name of the bomb template every thrower uses.
  static constexpr const char* BombName = "Bomb";
  /// The two trails under a bomb body.
  static constexpr const char* PerfectTrailName = "PerfectTrail";
  static constexpr const char* NormalTrailName = "NormalTrail";
  /// Named texture of the enemies' skin, tinted per type by the enemy configuration.
  static constexpr const char* EnemySkinName = "EnemySkin";
  /// Body colours before any tint: the player's blue and the untinted enemy's grey.
  static constexpr unsigned PlayerColor = 0x3F7FE0;
  static constexpr unsigned EnemyColor = 0xC9CDD2;
  static constexpr unsigned BossColor = 0x8E5BD6;
};

}  // namespace Content
