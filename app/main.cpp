// skerrow: the game in a window, or headless (--headless) for scripts, tests and screenshots.
// Exit codes: 0 success, 1 a failure (the reason printed), 2 a bad option.
#include <cstdio>
#include <exception>

#include "app/options.h"
#include "engine/render/render_error.h"
#ifdef __EMSCRIPTEN__
#include "app/web_runner.h"
#else
#include "app/headless_runner.h"
#include "app/window_runner.h"
#endif

int main(int argc, char** argv) {
  Skerrow::ParsedOptions parsed = Skerrow::ParseOptions(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Skerrow::AppOptions& options = parsed.options;
  try {
#ifdef __EMSCRIPTEN__
    // The page passes its query parameters as these options.
    return Skerrow::RunWeb(options);
#else
    return options.headless ? Skerrow::RunHeadless(options) : Skerrow::RunWindow(options);
#endif
  } catch (const Engine::RenderError& error) {
    if (error.GetKind() == Engine::RenderError::Kind::NoDisplay)
      std::fprintf(stderr, "skerrow: %s.\nRun with --headless to play without a window.\n", error.what());
    else
      std::fprintf(stderr, "skerrow: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "skerrow: %s\n", error.what());
  }
  return 1;
}
