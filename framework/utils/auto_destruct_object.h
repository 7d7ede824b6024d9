#pragma once
// Removes its scene object, or only hides it, a while after it is enabled. The wait runs
// on real time, so slow motion does not stretch it.
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"

namespace KestFramework {

class AutoDestructObject : public CachedBehaviour {
 public:
  /// Sets the delay and whether to only deactivate, then starts the wait anew.
  void Construct(float delay, bool deactiveOnly);
  /// Drops any pending wait and waits `Delay()` real seconds before `Destruct`.
  void StartAutoDestruct();
  /// Deactivates the scene object when `DeactiveOnly()`, destroys it otherwise.
  void Destruct();

  /// Seconds from enabling to `Destruct`.
  float Delay() const { return _delay; }
  void SetDelay(float delay) { _delay = delay; }
  /// True: only deactivate the scene object; false: destroy it.
  bool DeactiveOnly() const { return _deactiveOnly; }
  void SetDeactiveOnly(bool deactiveOnly) { _deactiveOnly = deactiveOnly; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  float _delay = 0.0f;
  bool _deactiveOnly = false;
  Engine::Tween _tween;
};

}  // namespace KestFramework
