#pragma once
// Swings the camera around its target, at its current distance and height, until it looks at
// the target from the front: the win shot. Where scenery stands around the target (the
// decoration of the last island), a set clearance brings the camera in to a distance and height
// inside the ring of scenery as it swings, still looking at the target; a CameraClearView on
// the camera hides whatever still stands between the two.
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
  /// Distance from the target, along the ground, the camera ends at (0: where it was).
  float Radius() const { return _radius; }
  void SetRadius(float metres) { _radius = metres; }
  /// Height above the target the camera ends at, used with Radius.
  float Height() const { return _height; }
  void SetHeight(float metres) { _height = metres; }
  /// Height above the target's feet the camera looks at, used with Radius.
  float LookHeight() const { return _lookHeight; }
  void SetLookHeight(float metres) { _lookHeight = metres; }

  void OnDestroy() override {
    _tween.Kill();
    _closeIn.Kill();
  }
  bool WantsUpdate() const override { return false; }

 private:
  void CloseIn(Engine::Node& camera, Engine::Node& target);

  Engine::Ref<Engine::Node> _target;
  float _duration = 1.5f;
  float _radius = 0.0f;
  float _height = 0.0f;
  float _lookHeight = 1.0f;
  Engine::Tween _tween;
  Engine::Tween _closeIn;
};

}  // namespace Skerrow
