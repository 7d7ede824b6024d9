// One frame step of the main level in play, as the headless runner makes it with the renderer
// off: the booted game in the player's turn, a finger on the touch panel and the power bar's
// marker sweeping, the whole level around it (characters, water, HUD, camera) live.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "content/game_content.h"
#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/events/messenger.h"
#include "framework/popups/popup_behaviour.h"
#include "game/combat/power_indicator.h"
#include "game/flow/data_manager.h"
#include "game/flow/start_game.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Steps until `done` holds; false after `seconds` of simulated time.
template <class Done>
bool RunUntil(Engine::Runtime& runtime, Done done, double seconds) {
  const double end = runtime.GetClock().unscaledTime + seconds;
  while (!done()) {
    if (runtime.GetClock().unscaledTime > end) return false;
    runtime.Step(Frame);
  }
  return true;
}

void BM_Frame_MainLevel(benchmark::State& state) {
  // A save folder of the benchmark's own: the game writes its records there, not the user's.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skerrow-bench-level-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  Engine::Files::SetPersistentDataPath(data);
  Skerrow::DataManager::Reset();
  Engine::Random::InitState(7);
  {
    Engine::Runtime runtime;
    Content::RegisterAll();
    runtime.Boot(0);

    // Into play: the start popup closed, the player on waypoint 1, a finger down.
    const bool started = RunUntil(
        runtime,
        [&] {
          auto* start = runtime.FindObjectOfType<Skerrow::StartGame>();
          auto* popup = start ? start->GetComponent<KestFramework::PopupBehaviour>() : nullptr;
          if (popup && popup->InputEnabled()) popup->ForceClose();
          // The bar shows itself at the player's turn; before its first start it has not hidden yet.
          auto* bar = runtime.FindObjectOfType<Skerrow::PowerIndicator>();
          return bar && bar->HasStarted();
        },
        30.0);
    if (!started) {
      state.SkipWithError("the level never reached the player's turn");
    } else {
      Engine::Input::QueuePointer({Engine::PointerPhase::Down, 0, Engine::Vector2(300.0f, 600.0f)});
      runtime.Step(Frame);
      const int64_t before = SkerrowBench::AllocationCount();
      for (auto _ : state) runtime.Step(Frame);
      state.counters["allocs_per_frame"] =
          static_cast<double>(SkerrowBench::AllocationCount() - before) / static_cast<double>(state.iterations());
      if (!runtime.FindObjectOfType<Skerrow::PowerIndicator>()) state.SkipWithError("the turn ended during the run");
    }
  }
  KestFramework::Messenger::ResetForTests();
  Skerrow::DataManager::Reset();
  Engine::Files::SetPersistentDataPath(std::nullopt);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_Frame_MainLevel);

}  // namespace
