// Cost of one headless frame of the racer test scene in the middle of a race: five racers with
// their physics, animators, effects and name tags, the camera follow and the event bus.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace sprint {
namespace {

void BM_RacerSceneFrame(benchmark::State& state) {
  EngineConfig config;
  config.usePrefsFile = false;
  config.echoLog = false;
  Engine engine(config);
  RegisterGameContent(engine);
  engine.scenes().LoadNow("RacerTestScene");
  engine.RunFrames(240);  // the camera has flown in and the racers run
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_RacerSceneFrame)->Iterations(600);

void BM_RacerTemplateInstantiate(benchmark::State& state) {
  EngineConfig config;
  config.usePrefsFile = false;
  config.echoLog = false;
  Engine engine(config);
  RegisterGameContent(engine);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.templates().Instantiate("Racers/AI_3"));
  }
}
BENCHMARK(BM_RacerTemplateInstantiate)->Iterations(200);

}  // namespace
}  // namespace sprint
