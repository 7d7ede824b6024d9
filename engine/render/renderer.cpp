#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/renderer_backend.h"

namespace Engine {

namespace {
int ScaledSide(int side, float scale) {
  const float clamped = std::isnan(scale) ? 1.0f : std::clamp(scale, RenderTarget::MinSceneScale, 1.0f);
  return std::clamp(static_cast<int>(std::lround(static_cast<float>(side) * clamped)), 1, std::max(1, side));
}
}  // namespace

int RenderTarget::SceneWidth() const { return ScaledSide(width, sceneScale); }
int RenderTarget::SceneHeight() const { return ScaledSide(height, sceneScale); }

Renderer::Renderer(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateHeadless() {
  return std::unique_ptr<Renderer>(new Renderer(MakeGlBackend(true)));
}
std::unique_ptr<Renderer> Renderer::CreateForCurrentContext() {
  return std::unique_ptr<Renderer>(new Renderer(MakeGlBackend(false)));
}
std::unique_ptr<Renderer> Renderer::CreateNull() { return std::unique_ptr<Renderer>(new Renderer(MakeNullBackend())); }

void Renderer::Render(Runtime& runtime, const RenderTarget& target) {
  Render(runtime, target, CollectUiDrawLists(runtime, target.width, target.height));
}

void Renderer::Render(Runtime& runtime, const RenderTarget& target, const std::vector<UiDrawList>& canvases) {
  FramePlan plan = FrameBuilder::Build(runtime, target, canvases);
  _stats = RenderStats{};
  _backend->Execute(plan, target, _stats);
}

bool Renderer::WarmUp(const RenderTarget& target, double budgetSeconds) {
  return _backend->WarmUp(target, budgetSeconds);
}

void Renderer::SetReleasesUploadedPixels(bool release) { _backend->SetReleasesUploadedPixels(release); }

void Renderer::SetReleasesUploadedMeshes(bool release) { _backend->SetReleasesUploadedMeshes(release); }

std::shared_ptr<Texture> Renderer::ReadPixels(const RenderTarget& target) { return _backend->ReadPixels(target); }

std::string Renderer::Description() const { return _backend->Description(); }

bool IsSoftwareRasteriser(const std::string& description) {
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (description.find(name) != std::string::npos) return true;
  return false;
}

bool Renderer::IsSoftware() const { return IsSoftwareRasteriser(_backend->Description()); }

}  // namespace Engine
