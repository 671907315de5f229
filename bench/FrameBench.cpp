// Cost of one headless frame: an empty scene, and 500 objects with one Update each.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace sprint {
namespace {

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override {
    angle += 90 * Time::deltaTime();
    transform().SetLocalEulerAngles({0, angle, 0});
  }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptySceneFrame);

void BM_FiveHundredUpdatesFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  for (int i = 0; i < 500; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FiveHundredUpdatesFrame);

}  // namespace
}  // namespace sprint
