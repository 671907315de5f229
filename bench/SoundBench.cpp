// Cost of making the game's sounds: each clip is synthesised once, the first time it is heard
// (the music loops when their scene starts), and never in headless runs.
#include <benchmark/benchmark.h>

#include "content/sounds/GameSounds.h"

namespace sprint {
namespace {

void BM_MakeEffects(benchmark::State& state) {
  for (auto _ : state) {
    GameSounds sounds;
    MakeRaceSounds(sounds);
    MakeInterfaceSounds(sounds);
    for (const AudioClipPtr& clip : sounds.Effects()) benchmark::DoNotOptimize(clip->samples());
  }
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

void BM_MakeMusicLoops(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeMenuMusic()->samples());
    benchmark::DoNotOptimize(MakeRaceMusic()->samples());
  }
}
BENCHMARK(BM_MakeMusicLoops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint
