#pragma once
// The character of the jackpot level: plays its throw and, a moment later, lets a bomb go from
// its hand toward the point it was given.
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/callback.h"

namespace Skerrow {

class JackpotThrower : public KestFramework::CachedBehaviour {
 public:
  /// Starts a throw at world `destination`; `endCallback` (may be empty) runs when the bomb
  /// explodes. Returns the bomb, still hidden in the hand until the release.
  Engine::SceneObject* ThrowBomb(const Engine::Vector3& destination, Callback<> endCallback);

  Engine::Animator* Animator() const { return _animator.Get(); }
  void SetAnimator(Engine::Animator* animator) { _animator = animator; }
  void SetBombTemplate(const Engine::Template& bombTemplate) { _bombTemplate = bombTemplate; }
  /// Where the bomb is held, in the thrower's local space.
  void SetSpawnOffset(const Engine::Vector3& offset) { _spawnOffset = offset; }
  /// Game seconds from the throw's start to the release.
  void SetDelay(float delay) { _delay = delay; }

  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Animator> _animator;
  Engine::Template _bombTemplate;
  Engine::Vector3 _spawnOffset{0.0f};
  float _delay = 0.0f;
  Engine::Tween _tween;
};

}  // namespace Skerrow
