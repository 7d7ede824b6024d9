#pragma once
// Marks its node as the place popups are created: one on each scene's popup canvas.
#include "engine/core/component.h"

namespace KestFramework {

class PopupRootSetter : public Engine::Component {
 public:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace KestFramework
