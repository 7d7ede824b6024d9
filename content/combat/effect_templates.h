#pragma once
// The one-shot effects of the duel: the explosions (normal and Perfect), a death and a win.
// Each removes itself once it has played.
#include "engine/core/scene_object.h"

namespace Content {

class EffectTemplates {
 public:
  static Engine::SceneObject* BuildNormalExplosion();
  static Engine::SceneObject* BuildPerfectExplosion();
  static Engine::SceneObject* BuildDie();
  static Engine::SceneObject* BuildWin();
  /// The floating damage number: it rises and fades by itself.
  static Engine::SceneObject* BuildDamageText();
};

}  // namespace Content
