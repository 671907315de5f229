// How large the scene's pool grows over a long race: ten minutes of game time on the gallery's
// projectile track (a canon, a trunk spawner, a pipe with its dice and the beach ball), with the
// AI racers running and the player's racer left standing, so the scene is never started over.
// The counters give the pooled objects of each projectile kind at the end and the most that
// were out at once; a pool that grew with the race's length would show here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "content/GameContent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneManager.h"

namespace sprint {
namespace {

const char* const kKinds[] = {"CanonBall", "RollingTrunk", "ProjectedDice", "DangerLine"};

void BM_ObstaclePoolOverALongRace(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  std::map<std::string, int> made, mostOut;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(bench::BenchConfig());
    engine->AddSystem(std::make_unique<InputSystem>());
    engine->GetOrAddSystem<DrawList2DQueue>();
    RegisterGameContent(*engine);
    engine->GetOrAddSystem<RenderSystem>();
    engine->scenes().LoadNow("ObstacleGallery/projectile");
    state.ResumeTiming();
    for (int second = 0; second < minutes * 60; ++second) {
      engine->RunFrames(60);
      std::map<std::string, int> out;
      for (auto& object : Pool::Instance()->pooledObjects)
        if (object && object->activeInHierarchy()) ++out[object->name()];
      for (const char* kind : kKinds) mostOut[kind] = std::max(mostOut[kind], out[kind]);
    }
    state.PauseTiming();
    made.clear();
    for (auto& object : Pool::Instance()->pooledObjects)
      if (object) ++made[object->name()];
    engine.reset();
    state.ResumeTiming();
  }
  for (const char* kind : kKinds) {
    state.counters[std::string(kind) + " made"] = made[kind];
    state.counters[std::string(kind) + " most out"] = mostOut[kind];
  }
}
BENCHMARK(BM_ObstaclePoolOverALongRace)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sprint
