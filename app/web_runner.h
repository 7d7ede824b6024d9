#pragma once
// The game in a browser page: the canvas is the window, the browser's animation frames are
// the frames, saves live in the page's persistent storage. Built only with emscripten.
#include "app/options.h"

namespace Skerrow {

/// Opens the canvas, boots the game and hands the frames to the browser; returns at once (the
/// page keeps running it). Throws Engine::RenderError when the browser has no WebGL 2.
int RunWeb(const AppOptions& options);

}  // namespace Skerrow
