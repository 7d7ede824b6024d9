// Advancing 10,000 running float tweens by one frame: ours against tweeny, and how many heap
// allocations one of our frames makes (a global operator new counter; it should be none).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace {

constexpr int TweenCount = 10000;
constexpr float FrameSeconds = 1.0f / 60.0f;

void ReportPerTween(benchmark::State& state, int64_t allocationsBefore) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(SkerrowBench::AllocationCount() - allocationsBefore) / frames;
  // Seconds per tween, printed with an SI prefix ("3.1n" is 3.1 ns).
  state.counters["per_tween"] =
      benchmark::Counter(frames * TweenCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Tween_Update10k_Engine(benchmark::State& state) {
  Engine::Runtime runtime;
  Engine::TweenManager& manager = runtime.GetSystem<Engine::TweenManager>();
  std::vector<float> values(TweenCount, 0.0f);
  for (float& value : values)
    Engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0e6f);
  manager.Advance(Engine::UpdateType::Normal, FrameSeconds, FrameSeconds);  // every tween started
  const int64_t before = SkerrowBench::AllocationCount();
  for (auto _ : state) {
    manager.Advance(Engine::UpdateType::Normal, FrameSeconds, FrameSeconds);
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, before);
  if (manager.ActiveCount() != TweenCount) state.SkipWithError("tweens finished during the run");
}
BENCHMARK(BM_Tween_Update10k_Engine);

// tweeny counts time in integer steps of a tween of at most 65535 of them; one step is one
// frame here, so the tweens are still running when the measurement ends.
void BM_Tween_Update10k_Tweeny(benchmark::State& state) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(TweenCount);
  for (int i = 0; i < TweenCount; ++i)
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(65535).via(tweeny::easing::quadraticOut));
  const int64_t before = SkerrowBench::AllocationCount();
  for (auto _ : state) {
    for (auto& tween : tweens) benchmark::DoNotOptimize(tween.step(1));
  }
  ReportPerTween(state, before);
  if (tweens.front().progress() >= 1.0f) state.SkipWithError("tweens finished during the run");
}
BENCHMARK(BM_Tween_Update10k_Tweeny);

}  // namespace
