#pragma once
// Keeps a world-space widget square to the view: every frame, after the camera has moved, its
// node takes the main camera's rotation, so numbers and pictures over a character read the
// right way round whichever way the character faces.
#include "engine/core/component.h"

namespace Content {

class CameraFacing : public Engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace Content
