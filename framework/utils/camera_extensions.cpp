#include "framework/utils/camera_extensions.h"

#include "engine/core/node.h"
#include "engine/core/screen.h"

namespace KestFramework {

float CameraExtensions::Aspect(const Camera&) {
  return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

float CameraExtensions::Top(const Camera& camera) { return camera.GetNode().Position().y + GetHalfHeight(camera); }
float CameraExtensions::Bottom(const Camera& camera) { return camera.GetNode().Position().y - GetHalfHeight(camera); }
float CameraExtensions::Right(const Camera& camera) { return camera.GetNode().Position().x + GetHalfWidth(camera); }
float CameraExtensions::Left(const Camera& camera) { return camera.GetNode().Position().x - GetHalfWidth(camera); }

}  // namespace KestFramework
