#include "app/window_runner.h"

#include <chrono>
#include <thread>

#include "app/app_session.h"
#include "engine/core/frame_stepper.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/window.h"

namespace Skerrow {

namespace {
using Clock = std::chrono::steady_clock;
// Nothing to draw while minimised or paused: look for events a few times a second.
constexpr auto MinimisedNap = std::chrono::milliseconds(50);
}  // namespace

int RunWindow(const AppOptions& options) {
  Engine::WindowSettings settings;
  settings.width = options.width.value_or(settings.width);
  settings.height = options.height.value_or(settings.height);
  std::unique_ptr<Engine::Window> window = Engine::Window::Open(settings);
  Engine::Screen::SetSize(window->DrawableSize().x, window->DrawableSize().y);

  AppSession session(options);
  Engine::Runtime& runtime = session.Runtime();
  Engine::Renderer& renderer = window->GetRenderer();

  session.StartAutoplay([&](const std::string& fileName) {
    session.TakeNamedScreenshot(renderer, window->Target(), fileName);
  });

  int frames = 0;
  int pacedRate = -1;
  const Clock::time_point start = Clock::now();
  auto secondsSinceStart = [start](Clock::time_point time) { return std::chrono::duration<double>(time - start).count(); };
  Engine::FrameStepper stepper(0.0);
  while (window->PumpEvents(runtime) && !runtime.QuitRequested()) {
    Clock::time_point frameStart = Clock::now();
    Engine::Vector2Int drawable = window->DrawableSize();
    Engine::Screen::SetSize(drawable.x, drawable.y);

    if (session.AutoplayDone()) break;
    // Away from the window the game holds still, timers and all; the frozen frame is kept
    // on screen for when the window is looked at again.
    if (!stepper.Advance(runtime, secondsSinceStart(frameStart), window->IsPaused())) {
      if (!window->IsMinimised()) {
        renderer.Render(runtime, window->Target());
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
      renderer.Render(runtime, window->Target());
      session.TakePeriodicScreenshot(renderer, window->Target(), runtime.GetClock().unscaledTime);
      window->Present();
    }
    if (session.LimitReached(frames, secondsSinceStart(Clock::now()), 0.0)) break;

    // A frame rate the game asked for is kept by sleeping; otherwise the display's refresh paces us.
    int target = Engine::Time::TargetFrameRate();
    if (target != pacedRate) {
      window->SetVSync(target <= 0);
      pacedRate = target;
    }
    if (target > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
  }
  if (!window->IsMinimised()) session.TakeFinalScreenshot(renderer, window->Target());
  runtime.SendApplicationQuit();
  return session.FinishAutoplay();
}

}  // namespace Skerrow
