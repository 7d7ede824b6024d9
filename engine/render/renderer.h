#pragma once
// Draws a frame: every active camera's view of the scene (sky, opaque, transparent, then the
// world-space canvases it sees), then the screen-space canvases. One OpenGL 3.3 renderer
// serves the SDL window and off-screen targets on EGL without a display; a null renderer
// goes through the same collection and counting without any GL, for logic tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "engine/render/render_error.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

class Runtime;
struct FramePlan;

/// Where a frame goes: the window's drawable, or an off-screen image of a given size.
struct RenderTarget {
  enum class Kind { Window, Offscreen };
  Kind kind = Kind::Offscreen;
  int width = 1;
  int height = 1;
  /// Multisampling of an off-screen target (0 or 1: none).
  int samples = 0;
  /// The share of the width and height the 3D scene is drawn at (clamped to MinSceneScale..1),
  /// then stretched over the target under the screen-space UI, which keeps every pixel: on a
  /// slow rasteriser the scene's pixels are the frame. 1 draws the scene straight into the target.
  float sceneScale = 1.0f;
  static constexpr float MinSceneScale = 0.25f;
  /// The scene's drawing size in pixels at sceneScale (each side at least 1).
  int SceneWidth() const;
  int SceneHeight() const;
  bool ScalesScene() const { return SceneWidth() != width || SceneHeight() != height; }

  static RenderTarget Offscreen(int width, int height, int samples = 4) {
    return RenderTarget{Kind::Offscreen, width, height, samples};
  }
  /// With samples above 1, the frame is drawn multisampled off-screen and resolved into the window.
  static RenderTarget Window(int drawableWidth, int drawableHeight, int samples = 0) {
    return RenderTarget{Kind::Window, drawableWidth, drawableHeight, samples};
  }
};

/// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int cameras = 0;
  /// Textures and meshes sent to the GPU during the frame.
  int uploads = 0;
  /// Bytes of vertices and indices sent to the GPU during the frame.
  int64_t meshBytes = 0;
};

class Renderer {
 public:
  /// An off-screen OpenGL 3.3 renderer on EGL with no display (Mesa's surfaceless platform).
  /// Throws RenderError when EGL or OpenGL 3.3 cannot be had.
  static std::unique_ptr<Renderer> CreateHeadless();
  /// A renderer for the OpenGL context current on this thread (the window's).
  /// Throws RenderError when that context is older than 3.3.
  static std::unique_ptr<Renderer> CreateForCurrentContext();
  /// Collects and counts like the others, draws nothing; ReadPixels gives transparent black.
  static std::unique_ptr<Renderer> CreateNull();

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the runtime's cameras, then its canvases (Engine::CollectUiDrawLists).
  void Render(Runtime& runtime, const RenderTarget& target);
  /// Draws the runtime's cameras, then the given canvases.
  void Render(Runtime& runtime, const RenderTarget& target, const std::vector<UiDrawList>& canvases);
  /// The target's pixels after the last frame, bottom row first (as every Texture).
  std::shared_ptr<Texture> ReadPixels(const RenderTarget& target);
  /// Spends about `budgetSeconds` preparing what the driver compiles at an unseen way of
  /// drawing (a software rasteriser compiles code for each program and state on first use),
  /// drawing nothing visible into `target`. Call it a frame at a time while a splash shows;
  /// true once all is prepared, so the first frames of a level draw at their usual pace.
  bool WarmUp(const RenderTarget& target, double budgetSeconds);
  /// With true, a texture's pixels are freed once the GPU has them (all but `dynamic` ones),
  /// so the art is not held twice. Only for a process with this one renderer that reads no
  /// texture back: the game's window. Off by default.
  void SetReleasesUploadedPixels(bool release);
  /// The same for meshes: a mesh's vertices and indices are freed once the GPU has them (all
  /// but `dynamic` ones); its counts and bounds stay. Off by default.
  void SetReleasesUploadedMeshes(bool release);
  const RenderStats& Stats() const { return _stats; }
  /// "OpenGL 4.5 (Core Profile) Mesa ... on llvmpipe ..." or "null".
  std::string Description() const;
  /// Whether the GL draws on the CPU (llvmpipe, softpipe, SwiftShader): multisampling there
  /// costs more than the rest of the frame.
  bool IsSoftware() const;

  class Backend;

 private:
  explicit Renderer(std::unique_ptr<Backend> backend);
  std::unique_ptr<Backend> _backend;
  RenderStats _stats;
};

}  // namespace Engine
