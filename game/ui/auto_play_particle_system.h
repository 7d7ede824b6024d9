#pragma once
// An effect that starts itself: every particle system on its object and below plays at creation.
#include "engine/core/component.h"

namespace Skerrow {

class AutoPlayParticleSystem : public Engine::Component {
 public:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace Skerrow
