#pragma once
// A half ring of shore pieces around the level, facing its start. The level build keeps one
// at hand but does not lay it.
#include <vector>

#include "engine/core/runtime.h"
#include "framework/core/cached_behaviour.h"
#include "game/world/waypoint.h"

namespace Skerrow {

class ShoreSpawner : public KestFramework::CachedBehaviour {
 public:
  /// Lays pieces edge to edge on a half circle around the origin (waypoint 0), from yaw -90 to
  /// +90, at the line's length plus the extra radius; each piece faces the origin.
  void Construct(const std::vector<Waypoint>& waypoints);

  const Engine::Template& ShoreTemplate() const { return _shoreTemplate; }
  void SetShoreTemplate(Engine::Template shoreTemplate) { _shoreTemplate = std::move(shoreTemplate); }
  float ExtraRadius() const { return _extraRadius; }
  void SetExtraRadius(float radius) { _extraRadius = radius; }
  /// The length of one piece along the ring.
  float ShoreLength() const { return _shoreLength; }
  void SetShoreLength(float length) { _shoreLength = length; }

  bool WantsUpdate() const override { return false; }

 private:
  Engine::Template _shoreTemplate;
  float _extraRadius = 10.0f;
  float _shoreLength = 1.0f;
};

}  // namespace Skerrow
