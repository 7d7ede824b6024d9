#pragma once
// The one-shot effects of the duel: the explosions (normal and Perfect), a death and a win, and
// the jackpot's sparks and coins.
// Each removes itself once it has played.
#include "engine/core/scene_object.h"

namespace Content {

class EffectTemplates {
 public:
  static Engine::SceneObject* BuildNormalExplosion();
  static Engine::SceneObject* BuildPerfectExplosion();
  static Engine::SceneObject* BuildDie();
  static Engine::SceneObject* BuildWin();
  /// A little shower of golden sparks, as on a jackpot piece that was hit.
  static Engine::SceneObject* BuildSpark();
  /// A fountain of coins, as over the jackpot's payout.
  static Engine::SceneObject* BuildMoney();
  /// The floating damage number: it rises and fades by itself.
  static Engine::SceneObject* BuildDamageText();
};

}  // namespace Content
