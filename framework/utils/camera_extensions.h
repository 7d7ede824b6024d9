#pragma once
// The view of an orthographic camera in world units: its half height is the orthographic size
// and its aspect the screen's width over height.
#include "engine/render/camera.h"

namespace KestFramework {

class CameraExtensions {
 public:
  using Camera = Engine::Camera;

  /// Width over height of the screen the camera fills.
  static float Aspect(const Camera& camera);
  static float GetHeight(const Camera& camera) { return 2.0f * camera.OrthographicSize(); }
  static float GetWidth(const Camera& camera) { return 2.0f * camera.OrthographicSize() * Aspect(camera); }
  static float GetHalfHeight(const Camera& camera) { return camera.OrthographicSize(); }
  static float GetHalfWidth(const Camera& camera) { return camera.OrthographicSize() * Aspect(camera); }
  /// Makes the view `height` units tall.
  static void SetHeight(Camera& camera, float height) { camera.SetOrthographicSize(height / 2.0f); }
  /// Makes the view `width` units wide.
  static void SetWidth(Camera& camera, float width) { camera.SetOrthographicSize(width / Aspect(camera) / 2.0f); }
  /// World y of the view's top edge.
  static float Top(const Camera& camera);
  static float Bottom(const Camera& camera);
  /// World x of the view's right edge.
  static float Right(const Camera& camera);
  static float Left(const Camera& camera);
};

}  // namespace KestFramework
