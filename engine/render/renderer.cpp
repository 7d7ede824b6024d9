#include "engine/render/renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/renderer_backend.h"

namespace Engine {

Renderer::Renderer(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateHeadless() { return std::unique_ptr<Renderer>(new Renderer(MakeGlBackend(true))); }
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

bool Renderer::WarmUp(const RenderTarget& target, double budgetSeconds) { return _backend->WarmUp(target, budgetSeconds); }

void Renderer::SetReleasesUploadedPixels(bool release) { _backend->SetReleasesUploadedPixels(release); }

std::shared_ptr<Texture> Renderer::ReadPixels(const RenderTarget& target) { return _backend->ReadPixels(target); }

std::string Renderer::Description() const { return _backend->Description(); }

bool Renderer::IsSoftware() const {
  const std::string description = _backend->Description();
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (description.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace Engine
