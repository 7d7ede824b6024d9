#pragma once
// Swings the camera around its target, at its current distance and height, until it looks at
// the target from the front: the win shot.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class CameraOrbit : public KestFramework::CachedBehaviour {
 public:
  /// Hangs the camera on a pivot at the target, facing from the target toward the camera, and
  /// turns the pivot to the target's facing over the duration (game time). Without a target
  /// nothing happens.
  void Play();

  Engine::Node* Target() const { return _target.Get(); }
  void SetTarget(Engine::Node* target) { _target = target; }
  /// Seconds the orbit takes.
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  const Engine::Tween& Tween() const { return _tween; }

  void OnDestroy() override { _tween.Kill(); }
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Node> _target;
  float _duration = 1.5f;
  Engine::Tween _tween;
};

}  // namespace Skerrow
