#pragma once
// Keeps the sea under what the main camera sees: the sea's fine middle is moved to the stretch
// of water ahead of the camera, in whole steps of its repeating pattern (and of the ripple
// texture's), so the water never seems to move with it.
#include "engine/core/component.h"

namespace Content {

class SeaFollowsView : public Engine::Component {
 public:
  /// The grid lies on itself when moved by a multiple of `step` along x or z.
  void SetStep(float step) { _step = step; }
  /// How far ahead of the camera the middle goes, as a share of the camera's fog end.
  void SetAheadShare(float share) { _aheadShare = share; }
  void Awake() override;
  void LateUpdate() override;

 private:
  float _step = 40.0f;
  float _aheadShare = 0.45f;
  // Where the sea was placed: the steps are counted from there.
  float _originX = 0.0f, _originZ = 0.0f;
};

}  // namespace Content
