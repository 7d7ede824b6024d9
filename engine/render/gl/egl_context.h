#pragma once
// An OpenGL 3.3 core context with no window and no display: EGL on Mesa's surfaceless
// platform. Private to the renderer.
#include <epoxy/egl.h>

namespace Engine {

class EglContext {
 public:
  /// Throws RenderError (NoOpenGL) naming what EGL lacked.
  EglContext();
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  void MakeCurrent();

 private:
  EGLDisplay _display = EGL_NO_DISPLAY;
  EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace Engine
