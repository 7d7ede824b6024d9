#pragma once
// What a widget that belongs to play holds: once started it hides its object, shows it on
// Game_Start and hides it again on Game_End. The owner calls Begin when first started; the
// listeners come off the bus with the owner.
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class ShownInPlay {
 public:
  ShownInPlay() = default;
  ShownInPlay(const ShownInPlay&) = delete;
  ShownInPlay& operator=(const ShownInPlay&) = delete;

  /// Hides `object` and follows the level's start and end.
  void Begin(Engine::SceneObject& object);
  /// Stops following them.
  void End();

 private:
  void GameEvent_OnGameStart();
  void GameEvent_OnGameEnd(bool isWin);

  Engine::Ref<Engine::SceneObject> _object;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
