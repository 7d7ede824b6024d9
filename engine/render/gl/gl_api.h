#pragma once
// The GL entry points the renderer calls: libepoxy on the desktop, the browser's WebGL 2
// (OpenGL ES 3.0) through emscripten. Private to the renderer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
