// One frame of the demo scene drawn off-screen on the software rasteriser and read back:
// what a phone-sized frame costs without a GPU. Run with LP_NUM_THREADS=2 (the default here)
// to match the 60-frames-per-second budget of 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/demo/demo_scene.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"

namespace {

void RenderDemoFrames(benchmark::State& state, int width, int height, int samples) {
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::Screen::SetSize(width, height);
  Engine::Runtime runtime;
  Content::DemoScene::Register();
  runtime.Boot(Content::DemoScene::BuildIndex);
  // Into the duel: a bomb in the air, an explosion and a damage number on screen.
  runtime.RunSeconds(1.9f);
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
}

// One frame as the game draws it off-screen.
void BM_Render_DemoFrame_720x1280(benchmark::State& state) { RenderDemoFrames(state, 720, 1280, 0); }
// As the headless runner draws its screenshots: four samples per pixel.
void BM_Render_DemoFrame_720x1280_Msaa4x(benchmark::State& state) { RenderDemoFrames(state, 720, 1280, 4); }

}  // namespace

// Real time: the rasteriser's threads do the work, the calling thread mostly waits.
BENCHMARK(BM_Render_DemoFrame_720x1280)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Render_DemoFrame_720x1280_Msaa4x)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
