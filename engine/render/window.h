#pragma once
// The game's window: portrait, resizable and high-DPI aware, with an OpenGL 3.3 core context
// and the renderer that draws into it. It turns SDL's events into Engine::Input (the mouse
// as pointer -1, fingers as 0, 1, ... in drawable pixels from the bottom left; Escape and the
// phone's back key; typed text) and focus changes into application pause.
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/renderer.h"

namespace Engine {

class Runtime;

struct WindowSettings {
  std::string title = "Skerrow";
  /// Size in screen points; the drawable may hold more pixels on a high-DPI screen.
  int width = 540;
  int height = 960;
  bool resizable = true;
  /// Multisampling of the frame (0: none; below 0: none on a software rasteriser, 4 on a GPU),
  /// drawn off-screen and resolved into the window; dropped if the driver offers fewer.
  int samples = -1;
};

class Window {
 public:
  /// Opens the window. Throws RenderError: NoDisplay when there is no display to open it on,
  /// NoOpenGL when no OpenGL 3.3 core context can be had.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The framebuffer's size in pixels.
  Vector2Int DrawableSize() const;
  /// Hands the pending events to Engine::Input and `runtime` (pause on focus loss or
  /// minimising, resume on return). False once the window was asked to close.
  bool PumpEvents(Runtime& runtime);
  /// Whether the window is minimised (nothing to draw).
  bool IsMinimised() const;
  /// Whether the application is paused: the window lost focus or was minimised, and has not
  /// come back yet.
  bool IsPaused() const;
  /// Waits for the display's refresh when presenting (if the system allows); false turns it off.
  void SetVSync(bool on);
  /// Shows the frame drawn since the last call.
  void Present();
  Renderer& GetRenderer();
  /// The target that draws into this window at its current size.
  RenderTarget Target() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
