#pragma once
// Makes an idle character joke: at once when it first starts, then again after a random pause
// of real seconds, until the level starts (Game_Start). A joke already playing finishes.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/events/bus_subscription.h"

namespace Engine {
class Animator;
}

namespace Skerrow {

class JokeComponent : public Engine::Component {
 public:
  /// Range of the pause between jokes, in real seconds (x the least, y the most).
  Engine::Vector2 Delay() const { return _delay; }
  void SetDelay(Engine::Vector2 delay) { _delay = delay; }
  /// The animator found among the children, whose trigger "Joke" starts a joke.
  Engine::Animator* GetAnimator() const { return _animator.Get(); }

  void GameEvent_OnGameStart();

  /// Finds the animator.
  void Awake() override;
  /// Listens for Game_Start and jokes.
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void PlayJoke();
  void PlayJokeDelayed();

  Engine::Vector2 _delay{4.0f, 8.0f};
  Engine::Ref<Engine::Animator> _animator;
  Engine::Tween _tween;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
