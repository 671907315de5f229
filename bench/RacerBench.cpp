// Cost of one headless frame of the racer test scene in the middle of a race: five racers with
// their physics, animators, effects and name tags, the camera follow and the event bus.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "content/GameContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace sprint {
namespace {

void BM_RacerSceneFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  RegisterGameContent(engine);
  engine.scenes().LoadNow("RacerTestScene");
  engine.RunFrames(240);  // the camera has flown in and the racers run
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_RacerSceneFrame)->Iterations(600);

void BM_RacerTemplateInstantiate(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  RegisterGameContent(engine);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.templates().Instantiate("Racers/AI_3"));
  }
}
BENCHMARK(BM_RacerTemplateInstantiate)->Iterations(200);

}  // namespace
}  // namespace sprint
