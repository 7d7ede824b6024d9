#pragma once
// The point the camera follows: it stays on the player and, over each walk, turns to the way
// the waypoint the player walks to faces, arriving with the player.
#include "engine/core/object.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "game/world/waypoint.h"

namespace Skerrow {

class RotateHandler;

class CameraTarget : public KestFramework::CachedBehaviour {
 public:
  Engine::Node* Target() const { return _target.Get(); }
  /// The node whose position is copied (the player).
  void SetTarget(Engine::Node* target) { _target = target; }

  /// Finds the RotateHandler on its own object.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GameEvent_OnPlayerMove(Waypoint waypoint, float duration);

  Engine::Ref<Engine::Node> _target;
  Engine::Ref<RotateHandler> _rotateHandler;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
