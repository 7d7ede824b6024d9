#pragma once
// What a renderer draws with: OpenGL (window or EGL) or nothing at all.
#include <memory>
#include <string>

#include "engine/render/frame_plan.h"
#include "engine/render/renderer.h"

namespace Engine {

class Renderer::Backend {
 public:
  virtual ~Backend() = default;
  /// Draws a plan and fills the frame's counters.
  virtual void Execute(const FramePlan& plan, const RenderTarget& target, RenderStats& stats) = 0;
  virtual std::shared_ptr<Texture> ReadPixels(const RenderTarget& target) = 0;
  virtual std::string Description() const = 0;
  /// Prepares the driver's code for the ways frames are drawn into `target`, for about
  /// `budgetSeconds`; true once nothing is left to prepare.
  virtual bool WarmUp(const RenderTarget& /*target*/, double /*budgetSeconds*/) { return true; }
  /// Frees each texture's pixels after its upload (a backend without a GPU keeps them).
  virtual void SetReleasesUploadedPixels(bool /*release*/) {}
  /// Frees each mesh's vertices and indices after its upload (likewise).
  virtual void SetReleasesUploadedMeshes(bool /*release*/) {}
};

/// Whether a GL description ("OpenGL ... on llvmpipe ...") names a rasteriser that draws on the CPU.
bool IsSoftwareRasteriser(const std::string& description);

/// Counts what a GL backend would draw, without a GPU.
std::unique_ptr<Renderer::Backend> MakeNullBackend();
/// A GL 3.3 backend on an EGL context of its own (owns = true) or on the current one.
std::unique_ptr<Renderer::Backend> MakeGlBackend(bool ownHeadlessContext);

}  // namespace Engine
