#pragma once
// What a widget that belongs to play holds: once started it hides its object, shows it on
// Game_Start and hides it again on Game_End. The owner calls Begin when first started and
// End on destruction.
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Skerrow {

class ShownInPlay {
 public:
  ShownInPlay() = default;
  ShownInPlay(const ShownInPlay&) = delete;
  ShownInPlay& operator=(const ShownInPlay&) = delete;
  ~ShownInPlay() { End(); }

  /// Hides `object` and follows the level's start and end.
  void Begin(Engine::SceneObject& object);
  /// Stops following them.
  void End();

 private:
  void GameEvent_OnGameStart();
  void GameEvent_OnGameEnd(bool isWin);
  void Listen(bool subscribe);

  Engine::Ref<Engine::SceneObject> _object;
  bool _listening = false;
};

}  // namespace Skerrow
