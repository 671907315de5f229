// Cost of one physics step on a course like a race: five racers (dynamic capsules moved by
// position writes), 100 static and 100 moving kinematic boxes, 50 trigger zones.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <cmath>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

GameObject* Box(Vector3 position, Vector3 size, bool trigger, bool kinematic) {
  GameObject* go = GameObject::Create("Box");
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  if (kinematic) go->AddComponent<Rigidbody>()->SetKinematic(true);
  return go;
}

void BM_PhysicsStepRaceCourse(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  Box({0, -0.5f, 100}, {12, 1, 220}, false, false);  // the course floor
  std::vector<GameObject*> racers, movers;
  for (int i = 0; i < 5; ++i) {
    GameObject* racer = GameObject::Create("Racer");
    racer->transform().SetPosition({-4.f + 2 * i, 1, 0});
    racer->AddComponent<CapsuleCollider>();
    racer->AddComponent<Rigidbody>()->SetConstraints(114);
    racers.push_back(racer);
  }
  for (int i = 0; i < 99; ++i)  // walls and steps along the sides
    Box({i % 2 ? -5.5f : 5.5f, 0.5f, 2.f * i}, {1, 1, 1.5f}, false, false);
  for (int i = 0; i < 100; ++i)  // hammers, blades, gates: animated obstacles
    movers.push_back(Box({-3.f + (i % 7), 2.5f, 2.f * i + 1}, {0.6f, 0.6f, 0.6f}, false, true));
  for (int i = 0; i < 50; ++i)  // coins, checkpoints, hazard zones
    Box({-2.f + (i % 5), 1, 4.f * i}, {1, 2, 1}, true, false);

  auto& world = *engine.GetSystem<PhysicsWorld>();
  engine.RunFrames(10);
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (GameObject* racer : racers) {  // running: the game writes the position every frame
      Vector3 p = racer->transform().position();
      racer->transform().SetPosition({p.x, p.y, std::fmod(p.z + 0.1f, 190.f)});
    }
    for (size_t i = 0; i < movers.size(); ++i) {
      Vector3 p = movers[i]->transform().position();
      float phase = 0.05f * step + static_cast<float>(i);
      movers[i]->transform().SetPosition({-3.f + (i % 7) + std::sin(phase), p.y, p.z});
    }
    world.OnFixedStep(0.02f);
  }
  state.counters["pairs"] = static_cast<double>(world.touchingPairCount());
}
BENCHMARK(BM_PhysicsStepRaceCourse)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprint
