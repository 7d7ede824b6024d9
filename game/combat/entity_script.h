#pragma once
// What every target of a throw shares, the player and the enemies alike: whether a hit would
// bring it down, and taking that hit.
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class EntityScript : public KestFramework::CachedBehaviour {
 public:
  /// Whether a hit of `damage` would bring the hit points to zero or below.
  virtual bool CanDie(int damage) = 0;
  /// Applies a hit; a `damage` of 0 is a missed throw.
  virtual void Damaged(int damage) = 0;
};

}  // namespace Skerrow
