// One frame of the main level in play drawn off-screen on the software rasteriser and read
// back: what a phone-sized frame of the real game costs without a GPU (islands, enemies, water,
// HUD and the sweeping power bar). Run with LP_NUM_THREADS=2 (the default here) to match the
// 60-frames-per-second budget of 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "main_level_in_play.h"

namespace {

void RenderMainLevelFrames(benchmark::State& state, int width, int height, int samples) {
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::Screen::SetSize(width, height);
  SkerrowBench::MainLevelInPlay level;
  if (!level.Ready()) {
    state.SkipWithError("the level never reached the player's turn");
    return;
  }
  Engine::Runtime& runtime = level.Runtime();
  std::unique_ptr<Engine::Renderer> renderer = Engine::Renderer::CreateHeadless();
  const Engine::RenderTarget target = Engine::RenderTarget::Offscreen(width, height, samples);
  renderer->Render(runtime, target);  // first uploads, outside the measure

  for (auto _ : state) {
    runtime.Step(1.0f / 60.0f);
    renderer->Render(runtime, target);
    std::shared_ptr<Engine::Texture> pixels = renderer->ReadPixels(target);
    benchmark::DoNotOptimize(pixels->Pixels().data());
  }
  state.counters["triangles"] = renderer->Stats().triangles;
  state.counters["draw_calls"] = renderer->Stats().drawCalls;
  state.SetLabel(renderer->Description());
  if (!level.InTurn()) state.SkipWithError("the turn ended during the run");
}

// One frame as the game draws it off-screen.
void BM_Render_MainLevel_720x1280(benchmark::State& state) { RenderMainLevelFrames(state, 720, 1280, 0); }
// As the headless runner draws its screenshots: four samples per pixel.
void BM_Render_MainLevel_720x1280_Msaa4x(benchmark::State& state) { RenderMainLevelFrames(state, 720, 1280, 4); }

}  // namespace

// Real time: the rasteriser's threads do the work, the calling thread mostly waits.
BENCHMARK(BM_Render_MainLevel_720x1280)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Render_MainLevel_720x1280_Msaa4x)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
