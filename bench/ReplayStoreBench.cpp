// What a race end pays for the replays folder: adding a race to a store that holds its full,
// bounded set (the last twenty and the best of the six highest levels), with the earlier files
// already read this run (every race end after the first) and with none read yet (the first).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchEngine.h"
#include "platform/scene/Engine.h"
#include "replay/ReplayStore.h"

namespace sprint {
namespace {

namespace fs = std::filesystem;

// A race of a few thousand frames with some steering: about the size of a real one.
RaceRecord BenchRace(int level, long frames) {
  RaceRecord race;
  race.profile = {{"Level", level}};
  race.name = "Bench";
  for (long f = 0; f < frames; ++f) race.AddPointerFrame(270 + static_cast<float>(f % 50), 900);
  for (long f = 10; f < frames; f += 40) race.touches.push_back({f, (f / 40) % 2 == 0});
  race.result = {{"finished", true}, {"playerPlace", 2}, {"frames", frames}};
  return race;
}

fs::path FilledFolder(const char* name) {
  fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
  fs::remove_all(folder);
  ReplayStore store(folder);
  for (int level = 1; level <= 200; ++level) store.Add(BenchRace(level, 3000));
  return folder;
}

void BM_RaceEndAddsToAFullStore(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  fs::path folder = FilledFolder("spotlight-bench-replays-");
  ReplayStore store(folder);
  store.Races();
  for (auto _ : state) benchmark::DoNotOptimize(store.Add(BenchRace(200, 3000)));
  fs::remove_all(folder);
}
BENCHMARK(BM_RaceEndAddsToAFullStore)->Unit(benchmark::kMillisecond);

void BM_FirstRaceEndOfARun(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  fs::path folder = FilledFolder("spotlight-bench-replays-first-");
  for (auto _ : state) {
    ReplayStore store(folder);
    benchmark::DoNotOptimize(store.Add(BenchRace(200, 3000)));
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_FirstRaceEndOfARun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint
