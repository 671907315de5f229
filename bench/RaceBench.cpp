// Whole-race throughput: one headless race of the game scene with the autoplay pilot, from the
// scene load to the ranked end screen, as the tuning and test runs play it.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "app/Autoplay.h"
#include "content/GameContent.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"

namespace sprint {
namespace {

void BM_HeadlessRace(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  long frames = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    EngineConfig config = bench::BenchConfig();
    config.seed = seed++;
    Engine engine(config);
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.GetOrAddSystem<DrawList2DQueue>();
    RegisterGameContent(engine);
    engine.GetOrAddSystem<RenderSystem>();
    PlayerPrefs::SetInt("Level", level);
    engine.scenes().LoadNow("GameScene");
    AttachAutoplayPilot(engine);
    AutoplayResult result = RunAutoplayRace(engine);
    if (!result.finished) state.SkipWithError("the race did not finish");
    frames += result.frames;
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// Level 1 is the short tutorial with three racers; level 2 a full race of five.
BENCHMARK(BM_HeadlessRace)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint
