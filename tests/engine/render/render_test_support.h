#pragma once
// Shared by the render tests: one off-screen GL renderer per suite (EGL surfaceless on Mesa's
// software rasteriser) and small helpers to build a scene and read its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace RenderTest {

/// A fixture whose tests share one headless renderer and get a fresh runtime each.
class OffscreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Two rasteriser threads are plenty for tiny frames and keep parallel test runs fair.
    setenv("LP_NUM_THREADS", "2", 0);
    renderer = Engine::Renderer::CreateHeadless();
  }
  static void TearDownTestSuite() { renderer.reset(); }

  /// Renders the runtime's scene into a small target and returns its pixels.
  std::shared_ptr<Engine::Texture> Draw(int width = 64, int height = 64, int samples = 0,
                                        const std::vector<Engine::UiDrawList>& canvases = {}) {
    Engine::RenderTarget target = Engine::RenderTarget::Offscreen(width, height, samples);
    renderer->Render(runtime, target, canvases);
    return renderer->ReadPixels(target);
  }

  /// A camera at `position` looking at `target`, clearing to `background`, no fog.
  Engine::Camera* AddCamera(const Engine::Vector3& position, const Engine::Vector3& target,
                            const Engine::Color& background) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
    object->GetNode().SetPosition(position);
    object->GetNode().LookAt(target);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetClearMode(Engine::CameraClear::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
  }

  static inline std::unique_ptr<Engine::Renderer> renderer;
  Engine::Runtime runtime;
};

/// Channels within `tolerance` of each other (alpha ignored).
inline ::testing::AssertionResult ColorNear(const Engine::Color& actual, const Engine::Color& expected,
                                            float tolerance = 0.02f) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

/// An upright screen quad from (x0, y0) to (x1, y1), untextured unless given one.
inline Engine::UiQuad Quad(float x0, float y0, float x1, float y1, const Engine::Color& color,
                           Engine::TexturePtr texture = nullptr) {
  Engine::UiQuad quad;
  quad.corners[0] = Engine::Vector3(x0, y0, 0);
  quad.corners[1] = Engine::Vector3(x0, y1, 0);
  quad.corners[2] = Engine::Vector3(x1, y1, 0);
  quad.corners[3] = Engine::Vector3(x1, y0, 0);
  quad.color = color;
  quad.texture = std::move(texture);
  return quad;
}

}  // namespace RenderTest
