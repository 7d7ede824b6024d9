#include "app/headless_runner.h"

#include <csignal>
#include <cstdio>

#include "app/app_session.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"

namespace Skerrow {

namespace {

constexpr float FrameStep = 1.0f / 60.0f;

volatile std::sig_atomic_t g_stopRequested = 0;
void RequestStop(int) { g_stopRequested = 1; }

}  // namespace

int RunHeadless(const AppOptions& options) {
  const int width = options.width.value_or(HeadlessWidth), height = options.height.value_or(HeadlessHeight);
  Engine::Screen::SetSize(width, height);
  g_stopRequested = 0;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  AppSession session(options);
  Engine::Runtime& runtime = session.Runtime();
  // GL is only needed to take pictures; a run without screenshots works on any machine.
  std::unique_ptr<Engine::Renderer> renderer = session.WantsScreenshots() ? Engine::Renderer::CreateHeadless() : nullptr;
  const Engine::RenderTarget target = Engine::RenderTarget::Offscreen(width, height, 4);

  session.StartAutoplay([&](const std::string& fileName) { session.TakeNamedScreenshot(*renderer, target, fileName); });

  // The autoplay plays until its levels are done; only --seconds or --frames cut it short.
  const double defaultSeconds = session.HasAutoplay() ? 0.0 : HeadlessDefaultSeconds;
  int frames = 0;
  while (!g_stopRequested && !runtime.QuitRequested() &&
         !session.LimitReached(frames, runtime.GetClock().unscaledTime, defaultSeconds)) {
    if (session.AutoplayDone()) break;
    runtime.Step(FrameStep);
    ++frames;
    if (renderer) session.TakePeriodicScreenshot(*renderer, target, runtime.GetClock().unscaledTime);
  }
  if (renderer) session.TakeFinalScreenshot(*renderer, target);
  runtime.SendApplicationQuit();
  if (g_stopRequested) std::fprintf(stderr, "skerrow: stopped by a signal after %d frames\n", frames);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  return session.FinishAutoplay();
}

}  // namespace Skerrow
