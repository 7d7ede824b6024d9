#pragma once
// Slows the whole game for a moment after the throw that will kill the last enemy, while the
// camera chases the bomb. Its own waits run in real time, so the slowing cannot stretch them.
#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "framework/events/bus_subscription.h"

namespace Engine {
class Node;
}

namespace Skerrow {

class SlowMotionScript : public Engine::Component {
 public:
  /// After `delay` real seconds the time scale becomes `timeScale`; `duration` real seconds
  /// later it returns to the scale it had at this call. A running slowing is replaced.
  void PlaySlowMotion(float timeScale, float delay, float duration);

  void Start() override;
  /// Stops the slowing and, if the game is slowed right now, gives it its time scale back:
  /// otherwise a scene left in the slowing would hand its slowed clock to the next one.
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnLastHit(Engine::Node* bomb);
  void RestoreTimeScale();

  Engine::Sequence _sequence;
  float _normalTimeScale = 1.0f;
  bool _slowed = false;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
