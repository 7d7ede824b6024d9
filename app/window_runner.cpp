#include "app/window_runner.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/app_session.h"
#include "app/frame_stats.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/frame_stepper.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/dynamic_resolution.h"
#include "engine/render/window.h"

namespace Skerrow {

namespace {
using Clock = std::chrono::steady_clock;
// Nothing to draw while minimised or paused: look for events a few times a second.
constexpr auto MinimisedNap = std::chrono::milliseconds(50);
// After each of the first frames (the splash), this long goes to preparing the driver for
// the level's ways of drawing; the first frame shows before any of it.
constexpr double WarmUpPerFrame = 0.008;
}  // namespace

int RunWindow(const AppOptions& options) {
  LaunchTimings timings;
  FrameStats frameStats;
  Engine::WindowSettings settings;
  settings.width = options.width.value_or(settings.width);
  settings.height = options.height.value_or(settings.height);
  if (options.samples) settings.samples = *options.samples;

  // The game boots and takes its first step before the window opens: the splash's clock then
  // runs while the graphics driver loads (most of a tenth of a second on software GL), and the
  // first frame shows the splash already on its way. Until the window says otherwise, the
  // screen is the size asked for.
  Engine::Screen::SetSize(settings.width, settings.height);
  std::unique_ptr<Engine::Window> window;
  // The scene's scale: fixed when asked for, otherwise following the frame times. The
  // warm-up prepares the scaled scene's buffer whenever it may be used.
  Engine::DynamicResolution dynamicResolution;
  float sceneScale = options.renderScale.value_or(1.0f);
  auto target = [&] {
    Engine::RenderTarget drawn = window->Target();
    drawn.sceneScale = sceneScale;
    return drawn;
  };
  auto warmUpTarget = [&] {
    Engine::RenderTarget warmed = window->Target();
    warmed.sceneScale = options.renderScale.value_or(dynamicResolution.GetSettings().minScale);
    return warmed;
  };

  // The sound device opens once the first frame is on screen: the sound drivers' start would
  // compete with the graphics driver's, which the first frame waits for.
  Engine::AudioMixer::Instance().HoldOpening(true);
  AppSession session(options);
  Engine::Runtime& runtime = session.Runtime();
  session.StartAutoplay([&](const std::string& fileName) {
    if (window) session.TakeNamedScreenshot(window->GetRenderer(), target(), fileName);
  });
  const Clock::time_point start = Clock::now();
  auto secondsSinceStart = [start](Clock::time_point time) {
    return std::chrono::duration<double>(time - start).count();
  };
  Engine::FrameStepper stepper(0.0);
  stepper.Advance(runtime, 0.0, false);

  window = Engine::Window::Open(settings);
  Engine::Renderer& renderer = window->GetRenderer();
  // The window's renderer is the only one here and nothing reads a texture back: once the
  // GPU has the art, the copy in memory is not needed.
  renderer.SetReleasesUploadedPixels(true);
  renderer.SetReleasesUploadedMeshes(true);
  if (renderer.IsSoftware()) dynamicResolution = Engine::DynamicResolution(Engine::DynamicResolution::ForSoftware());
  Engine::Screen::SetSize(window->DrawableSize().x, window->DrawableSize().y);
  // The first frame shows the game as it booted, before its clock moves on: the splash at its
  // very start, its cover not yet fading in. That takes no more than a clear, so it is on
  // screen as soon as the window is; the cover's art, text and programs come with the next
  // frames, which the clock has moved on for.
  if (!window->IsMinimised()) {
    const Clock::time_point shownAt = Clock::now();
    renderer.Render(runtime, target());
    window->Present();
    timings.OnFramePresented(runtime, shownAt,
                             std::chrono::duration<double, std::milli>(Clock::now() - shownAt).count(),
                             renderer.Stats().drawCalls);
  }
  Engine::AudioMixer::Instance().HoldOpening(false);

  int frames = 0;
  int pacedRate = -1;
  bool warmedUp = false;
  while (window->PumpEvents(runtime) && !runtime.QuitRequested()) {
    Clock::time_point frameStart = Clock::now();
    Engine::Vector2Int drawable = window->DrawableSize();
    Engine::Screen::SetSize(drawable.x, drawable.y);

    if (session.AutoplayDone()) break;
    // Away from the window the game holds still, timers and all; the frozen frame is kept
    // on screen for when the window is looked at again.
    if (!stepper.Advance(runtime, secondsSinceStart(frameStart), window->IsPaused())) {
      if (!window->IsMinimised()) {
        renderer.Render(runtime, target());
        window->Present();
      }
      std::this_thread::sleep_for(MinimisedNap);
      if (session.LimitReached(frames, secondsSinceStart(Clock::now()), 0.0)) break;
      continue;
    }
    ++frames;
    if (window->IsMinimised()) {
      std::this_thread::sleep_for(MinimisedNap);
    } else {
      renderer.Render(runtime, target());
      session.TakePeriodicScreenshot(renderer, target(), runtime.GetClock().unscaledTime);
      window->Present();
      if (!warmedUp && frames > 1) warmedUp = renderer.WarmUp(warmUpTarget(), WarmUpPerFrame);
      const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
      frameStats.Add(milliseconds, sceneScale);
      timings.OnFramePresented(runtime, frameStart, milliseconds, renderer.Stats().drawCalls);
      // The splash's frames carry the warm-up's compiling: they say nothing of the level's cost.
      if (!options.renderScale && warmedUp) sceneScale = dynamicResolution.OnFrame(milliseconds);
    }
    if (session.LimitReached(frames, secondsSinceStart(Clock::now()), 0.0)) break;

    // A frame rate the game asked for is kept by sleeping; otherwise the display's refresh paces us.
    int rate = Engine::Time::TargetFrameRate();
    if (rate != pacedRate) {
      window->SetVSync(rate <= 0);
      pacedRate = rate;
    }
    if (rate > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
  }
  if (!window->IsMinimised()) session.TakeFinalScreenshot(renderer, target());
  session.FinishScreenshots();
  runtime.SendApplicationQuit();
  if (options.frameStats) std::cout << frameStats.Summary() << std::endl;
  if (options.timings) std::cout << timings.Report() << std::endl;
  return session.FinishAutoplay();
}

}  // namespace Skerrow
