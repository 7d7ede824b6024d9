#pragma once
// What both runners share: the options applied to the engine (seed, save folder), the
// content registered, the runtime booted into the first scene, and when to stop and when to
// take screenshots.
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/core/runtime.h"

namespace Engine {
class Renderer;
struct RenderTarget;
}  // namespace Engine

namespace Skerrow {

class AppSession {
 public:
  /// Seeds, points saves at --data-dir, registers the content and boots scene 0.
  explicit AppSession(const AppOptions& options);

  Engine::Runtime& Runtime() { return _runtime; }

  /// Whether the run has reached --frames or --seconds (of `elapsed` time), or
  /// `defaultSeconds` when neither was given (0: no limit).
  bool LimitReached(int frames, double elapsed, double defaultSeconds) const;
  /// After a frame step at `elapsed` seconds: draws and writes the next periodic screenshot if it is due.
  void TakePeriodicScreenshot(Engine::Renderer& renderer, const Engine::RenderTarget& target, double elapsed);
  /// Draws the current state and writes it to --screenshot, if one was asked for.
  void TakeFinalScreenshot(Engine::Renderer& renderer, const Engine::RenderTarget& target);
  /// Whether any screenshot was asked for (the headless runner only needs GL then).
  bool WantsScreenshots() const { return _options.screenshot || _options.screenshotDir; }

 private:
  void Write(Engine::Renderer& renderer, const Engine::RenderTarget& target, const std::filesystem::path& file);

  AppOptions _options;
  Engine::Runtime _runtime;
  int _shotsTaken = 0;
};

}  // namespace Skerrow
