// One frame step of the main level in play, as the headless runner makes it with the renderer
// off: the booted game in the player's turn, a finger on the touch panel and the power bar's
// marker sweeping, the whole level around it (characters, water, HUD, camera) live.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "main_level_in_play.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

void BM_Frame_MainLevel(benchmark::State& state) {
  SkerrowBench::MainLevelInPlay level;
  if (!level.Ready()) {
    state.SkipWithError("the level never reached the player's turn");
    return;
  }
  Engine::Runtime& runtime = level.Runtime();
  const int64_t before = SkerrowBench::AllocationCount();
  for (auto _ : state) runtime.Step(Frame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(SkerrowBench::AllocationCount() - before) / static_cast<double>(state.iterations());
  if (!level.InTurn()) state.SkipWithError("the turn ended during the run");
}
BENCHMARK(BM_Frame_MainLevel);

}  // namespace
