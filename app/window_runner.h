#pragma once
// The game in its window: real time, SDL input, pacing to Time::TargetFrameRate (or the
// display's refresh), pause when the window loses focus, a clean quit when it is closed.
#include "app/options.h"

namespace Skerrow {

/// Runs until the window is closed (or --frames/--seconds of real time). Returns the exit
/// code; throws Engine::RenderError when there is no display or no OpenGL 3.3.
int RunWindow(const AppOptions& options);

}  // namespace Skerrow
