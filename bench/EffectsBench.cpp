// Cost of the engine-layer effects per frame: animators sampling clips (a race has about a dozen
// racers and obstacles animating), particle systems with and without collision, and synthesizing
// a sound (done once at start-up per clip).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "platform/animation/Animator.h"
#include "platform/audio/Synth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// One clip and one controller serve all the racers, so the argument scales only the number of
// animated objects, not the clip data.
void BM_AnimatorsFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  auto clip = std::make_shared<AnimationClip>("Run");
  // These paths spell out the hierarchy built below, with the limbs under Body and Body under the
  // racer; rename both together.
  for (const char* limb : {"Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"}) {
    // The third key repeats the first, so each limb swings from -30 to 30 and ends where it began.
    clip->EulerKey(limb, 0, {-30, 0, 0}).EulerKey(limb, 0.3f, {30, 0, 0});
    clip->EulerKey(limb, 0.6f, {-30, 0, 0});
  }
  clip->PositionKey("Body", 0, {0, 1, 0}).PositionKey("Body", 0.3f, {0, 1.1f, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFloat("MoveSpeed");
  controller->AddState("Idle", nullptr)
      .AddTransition("Run")
      .When("MoveSpeed", AnimatorCondition::Greater, 0.1f);
  controller->AddState("Run", clip);
  for (int i = 0; i < state.range(0); ++i) {
    auto* racer = GameObject::Create("Racer");
    auto* body = GameObject::Create("Body", &racer->transform());
    for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"})
      GameObject::Create(limb, &body->transform());
    // A speed of 1 exceeds the 0.1 threshold, so the racers leave the clipless Idle state for Run.
    racer->AddComponent<Animator>(controller)->SetFloat("MoveSpeed", 1);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  // Counts one item per racer per frame, so the 12 and 100 runs compare per animator.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsFrame)->Arg(12)->Arg(100);

void BM_ParticlesFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  bool collide = state.range(1) != 0;
  if (collide) {
    auto* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  }
  auto* go = GameObject::Create("Effect");
  go->transform().SetEulerAngles({-90, 0, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->rateOverTime = static_cast<float>(state.range(0));
  // Rate times lifetime gives the live count: 200 a second for one second is about 200. The 90
  // warm-up frames, 1.5 seconds at 60 a second, outlast that lifetime, so births and deaths
  // balance before timing starts.
  ps->startLifetime = 1;
  ps->gravityModifier = 1;
  ps->collision = collide;
  engine.RunFrames(90);  // steady state: about range(0) particles alive
  for (auto _ : state) engine.Step();
  state.counters["particles"] = ps->particleCount();
}
// The first two runs differ only in collision, the first and third only in emission rate.
BENCHMARK(BM_ParticlesFrame)->Args({200, 0})->Args({200, 1})->Args({2000, 0});

void BM_SynthesizeOneSecond(benchmark::State& state) {
  for (auto _ : state) {
    // The whole chain is rebuilt in each iteration, so its setup is timed along with the
    // synthesis; no engine is needed.
    auto clip = Synth()
                    .Chord(Waveform::Saw, {220, 277, 330}, 0.5f)
                    .Sweep(Waveform::Square, 880, 220, 0.5f, 0.3f, 0.5f)
                    .Noise(1, 0.2f, 0, 3000)
                    .Build("Bench");
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(BM_SynthesizeOneSecond);

}  // namespace
}  // namespace sprint
