#pragma once
// The demo's templates: a bomb with a burning fuse and a trail, an explosion of fire, smoke
// and sparks, and a rising damage number. Registered by name, cloned by the bomb lobber.
#include <string>

#include "engine/math/math.h"

namespace Content {

class DemoEffects {
 public:
  static constexpr const char* BombTemplate = "Demo.Bomb";
  static constexpr const char* ExplosionTemplate = "Demo.Explosion";
  static constexpr const char* DamageLabelTemplate = "Demo.DamageLabel";

  /// Registers the three templates.
  static void Register();
};

}  // namespace Content
