// Whole-race throughput: headless races of the game scene with the autoplay pilot, as the tuning
// and test runs play them, timed from the first frame to the ranked end screen (start-up is
// timed on its own). The scaling runs add plain objects, name tags or racers to a level-5 race
// and time its first ten seconds, so that what each costs a frame can be read off the table.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "app/Autoplay.h"
#include "camera/FollowTarget.h"
#include "content/GameContent.h"
#include "content/racers/RacerOverheads.h"
#include "content/racers/RacerTemplates.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"

namespace sprint {
namespace {

// The engine as the headless game sets it up, with the game scene of the level loaded.
std::unique_ptr<Engine> StartRace(int level, uint64_t seed, bool bonus = false) {
  EngineConfig config = bench::BenchConfig();
  config.seed = seed;
  auto engine = std::make_unique<Engine>(config);
  engine->AddSystem(std::make_unique<InputSystem>());
  engine->GetOrAddSystem<DrawList2DQueue>();
  RegisterGameContent(*engine);
  engine->GetOrAddSystem<RenderSystem>();
  PlayerPrefs::SetInt("Level", level);
  if (bonus) SavedKeys::BonusLevel.Set(1);
  engine->scenes().LoadNow("GameScene");
  AttachAutoplayPilot(*engine);
  return engine;
}

void FrameCounters(benchmark::State& state, long frames) {
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["us/frame"] =
      benchmark::Counter(static_cast<double>(frames) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["x realtime"] =
      benchmark::Counter(static_cast<double>(frames) / 60, benchmark::Counter::kIsRate);
}

void BM_HeadlessRace(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool bonus = state.range(1) != 0;
  long frames = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = StartRace(level, seed++, bonus);
    state.ResumeTiming();
    AutoplayResult result = RunAutoplayRace(*engine);
    state.PauseTiming();
    if (!result.finished) state.SkipWithError("the race did not finish");
    frames += result.frames;
    engine.reset();
    state.ResumeTiming();
  }
  FrameCounters(state, frames);
}
// Level 1 is the short tutorial with three racers; the others full races of five. Every level
// and the bonus levels: the slowest one is what a tuning run waits for.
void HeadlessRaceLevels(benchmark::internal::Benchmark* b) {
  b->ArgNames({"level", "bonus"});
  for (int level = 1; level <= 30; ++level) b->Args({level, 0});
  for (int level : {4, 8, 12, 16}) b->Args({level, 1});
}
BENCHMARK(BM_HeadlessRace)->Apply(HeadlessRaceLevels)->Unit(benchmark::kMillisecond);

// From nothing to the first frame of a level-5 race: engine, content, scene.
void BM_HeadlessStartup(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = StartRace(5, 1);
    engine->Step(1.0 / 60.0);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessStartup)->Unit(benchmark::kMillisecond);

// Extras for the scaling runs: static boxes along the course, name tags over the player, AI
// racers that run with the others (not counted in the ranking).
void AddExtras(int objects, int tags, int racers) {
  auto box = Mesh::Box({0.4f, 0.4f, 0.4f});
  auto material = std::make_shared<Material>(Color(0.8f, 0.4f, 0.2f, 1));
  GameObject* group = GameObject::Create("Extras");
  for (int i = 0; i < objects; ++i) {
    GameObject* go = GameObject::Create("Extra", &group->transform());
    go->transform().SetPosition({static_cast<float>(i % 10) - 5, -1, static_cast<float>(i) * 0.1f});
    go->AddComponent<MeshRenderer>(box, material);
  }
  Transform* player = nullptr;
  if (auto* gm = GameManager::Instance(); gm && !gm->characterScripts.empty())
    player = &gm->characterScripts.front()->transform();
  for (int i = 0; i < tags; ++i)
    MakeNameTag("Tag", false)->GetComponent<FollowTarget>()->SetTarget(player);
  for (int i = 0; i < racers; ++i) {
    GameObject* racer = Instantiate(AITemplateName(i % 5));
    racer->GetComponent<AIController>()->InitAIController(MakeNameTag("Extra", false), player);
    if (player) racer->transform().SetPosition(player->position() + Vector3{1.5f, 0, -2.f * i});
  }
}

void BM_RaceFrameScaling(benchmark::State& state) {
  constexpr int kFrames = 600;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = StartRace(5, 1);
    AddExtras(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
    engine->Step(1.0 / 60.0);
    state.ResumeTiming();
    engine->RunFrames(kFrames);
    state.PauseTiming();
    frames += kFrames;
    engine.reset();
    state.ResumeTiming();
  }
  FrameCounters(state, frames);
}
BENCHMARK(BM_RaceFrameScaling)
    ->ArgNames({"objects", "tags", "racers"})
    ->Args({0, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({0, 20, 0})
    ->Args({1000, 20, 0})
    ->Args({0, 0, 5})
    ->Unit(benchmark::kMillisecond);

// Obstacles along the course beside the track: each a solid block with a hazard zone around it
// (two colliders, as most obstacles have). What a frame costs should depend on what is near the
// racers, not on how many there are along the whole course.
void AddObstacles(int count) {
  auto box = Mesh::Box({1, 1, 1});
  auto material = std::make_shared<Material>(Color(0.6f, 0.3f, 0.3f, 1));
  GameObject* group = GameObject::Create("Obstacles");
  for (int i = 0; i < count; ++i) {
    GameObject* block = GameObject::Create("Obstacle", &group->transform());
    const float side = i % 2 ? 9.f : -9.f;
    block->transform().SetPosition({side, 0.5f, 250.f * static_cast<float>(i) / count});
    block->AddComponent<MeshRenderer>(box, material);
    block->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    auto* zone = block->AddComponent<BoxCollider>();
    zone->SetSize({2, 2, 2});
    zone->SetTrigger(true);
  }
}

void BM_RaceFrameObstacles(benchmark::State& state) {
  constexpr int kFrames = 600;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = StartRace(5, 1);
    AddObstacles(static_cast<int>(state.range(0)));
    engine->Step(1.0 / 60.0);
    state.ResumeTiming();
    engine->RunFrames(kFrames);
    state.PauseTiming();
    frames += kFrames;
    engine.reset();
    state.ResumeTiming();
  }
  FrameCounters(state, frames);
}
BENCHMARK(BM_RaceFrameObstacles)
    ->ArgName("obstacles")
    ->Arg(9)
    ->Arg(18)
    ->Arg(36)
    ->Arg(72)
    ->Arg(288)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint
