#pragma once
// An island placed by hand in a scene: when first started it grows the current world's island
// under itself and scales itself to its radius.
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class IslandScript : public KestFramework::CachedBehaviour {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  float _radius = 1.0f;
};

}  // namespace Skerrow
