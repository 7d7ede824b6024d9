#include "content/combat/camera_facing.h"

#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace Content {

void CameraFacing::LateUpdate() {
  if (Engine::Camera* camera = Engine::Camera::Main()) GetNode().SetRotation(camera->GetNode().Rotation());
}

}  // namespace Content
