#pragma once
// The game without a window: the same frame loop on a simulated clock at 60 frames per
// second, drawn off-screen only when a screenshot is asked for.
#include "app/options.h"

namespace Skerrow {

/// What a headless run does unless told otherwise: its picture size and, without --autoplay,
/// how long it runs.
inline constexpr int HeadlessWidth = 1080;
inline constexpr int HeadlessHeight = 1920;
inline constexpr double HeadlessDefaultSeconds = 10.0;

/// Runs until --frames/--seconds (10 seconds by default; with --autoplay, until its levels are
/// played), SIGINT/SIGTERM or a quit request.
/// Returns the process exit code; throws on a failure of the platform.
int RunHeadless(const AppOptions& options);

}  // namespace Skerrow
