// GetItem of the framework's pools: constant work while the next candidate is free, a sort
// only when it is busy.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "framework/pools/component_pool.h"

namespace {

class Pooled : public Engine::Component {};

// Every item handed out is freed again at once: the rotation never meets a busy candidate.
void BM_PoolGetItemFreeCandidate(benchmark::State& state) {
  Engine::Runtime runtime;
  KestFramework::ComponentPool<Pooled> pool(Engine::Template(), nullptr, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Pooled* item = pool.GetItem();
    pool.SetEnabled(item, false);
    benchmark::DoNotOptimize(item);
  }
}
BENCHMARK(BM_PoolGetItemFreeCandidate)->Arg(8)->Arg(256);

// One free item among busy ones: every call finds the next candidate busy and sorts.
void BM_PoolGetItemBusyCandidate(benchmark::State& state) {
  Engine::Runtime runtime;
  const int size = static_cast<int>(state.range(0));
  KestFramework::ComponentPool<Pooled> pool(Engine::Template(), nullptr, size);
  for (int i = 1; i < size; ++i) pool.SetEnabled(pool.Pool()[static_cast<size_t>(i)].Get(), true);
  for (auto _ : state) {
    Pooled* item = pool.GetItem();
    pool.SetEnabled(item, false);
    benchmark::DoNotOptimize(item);
  }
}
BENCHMARK(BM_PoolGetItemBusyCandidate)->Arg(8)->Arg(256);

}  // namespace
