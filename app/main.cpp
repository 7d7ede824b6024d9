// skerrow: the game in a window, or headless (--headless) for scripts, tests and screenshots.
// Exit codes: 0 success, 1 a failure (the reason printed), 2 a bad option.
#include <cstdio>
#include <exception>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/window_runner.h"
#include "engine/render/render_error.h"

int main(int argc, char** argv) {
  Skerrow::ParsedOptions parsed = Skerrow::ParseOptions(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Skerrow::AppOptions& options = parsed.options;
  try {
    return options.headless ? Skerrow::RunHeadless(options) : Skerrow::RunWindow(options);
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
