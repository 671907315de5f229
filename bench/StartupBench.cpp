// The game as a player starts it: a whole process, in a window (SDL's offscreen video, which on a
// machine without a GPU draws with Mesa llvmpipe, and the dummy audio device, which still makes
// and converts every sound). Timed from the process's start to the line --startup-report prints
// once the first frame is on screen; the peak memory is the process's largest resident size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct GameRun {
  double toFirstFrameMs = 0;  // process start to the report line
  nlohmann::json report;      // the game's own marks
  double peakMiB = 0;         // largest resident size of the process
  bool ok = false;
};

// Runs the game with these arguments; with --startup-report, waits for its line.
GameRun RunGame(const std::vector<std::string>& args) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static const std::string data =
      (std::filesystem::temp_directory_path() / ("spotlight-bench-" + std::to_string(getpid())))
          .string();
  std::vector<std::string> all = {SPOTLIGHT_GAME_EXE, "--data-dir", data};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  GameRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  run.toFirstFrameMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  char rest[256];
  while (read(out[0], rest, sizeof rest) > 0) {
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.report = nlohmann::json::parse(line, nullptr, false);
  return run;
}

// Start to the first frame of the menu, and where the time went (the game's own marks). With
// shaderCache:0 the GL driver's shader cache is off: a machine that has never run the game (a
// software rasteriser then compiles every shader the first frame draws with).
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  const bool cache = state.range(0) == 1;
  if (!cache) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  std::vector<double> window, renderer, scene, firstFrame, peak;
  for (auto _ : state) {
    GameRun run = RunGame({"--frames", "1", "--startup-report"});
    if (!run.ok || !run.report.is_object()) {
      state.SkipWithError("the game did not report its first frame");
      break;
    }
    state.SetIterationTime(run.toFirstFrameMs / 1000);
    window.push_back(run.report.value("windowMs", 0.0));
    renderer.push_back(run.report.value("rendererMs", 0.0));
    scene.push_back(run.report.value("sceneMs", 0.0));
    firstFrame.push_back(run.report.value("firstFrameMs", 0.0));
    peak.push_back(run.peakMiB);
  }
  auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
  };
  if (!cache) unsetenv("MESA_SHADER_CACHE_DISABLE");
  state.counters["window ms"] = mean(window);
  state.counters["renderer ms"] = mean(renderer);
  state.counters["scene ms"] = mean(scene);
  state.counters["first frame ms"] = mean(firstFrame);
  state.counters["peak MiB"] = mean(peak);
}
BENCHMARK(BM_ColdStartToFirstFrame)
    ->ArgName("shaderCache")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

// Peak memory of a windowed run: the menu for two seconds, or a race played by the pilot for
// five (its start, the countdown and running).
void BM_WindowedPeakMemory(benchmark::State& state) {
  const bool race = state.range(0) == 1;
  double peak = 0;
  for (auto _ : state) {
    std::vector<std::string> args = {"--frames", race ? "300" : "120"};
    if (race) args.insert(args.end(), {"--autoplay", "--level", "5"});
    GameRun run = RunGame(args);
    if (!run.ok) {
      state.SkipWithError("the game did not run");
      return;
    }
    peak = std::max(peak, run.peakMiB);
  }
  state.counters["peak MiB"] = peak;
}
BENCHMARK(BM_WindowedPeakMemory)
    ->ArgName("race")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

// How a window keeps up with the clock while the pilot races level 2 for 900 displayed frames:
// with llvmpipe on one thread (a frame takes about twice a 1/60 s step to draw, so the loop
// steps two or three times a frame) and on its default threads. "game per real" is the game
// seconds run per real second of the loop (1 when it keeps up), from its --frame-report line.
void BM_WindowedPacing(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
  nlohmann::json report;
  for (auto _ : state) {
    GameRun run =
        RunGame({"--frames", "900", "--autoplay", "--level", "2", "--seed", "3", "--frame-report"});
    if (!run.ok || !run.report.is_object()) {
      state.SkipWithError("the game did not report its frames");
      break;
    }
    report = run.report;
    state.SetIterationTime(report.value("realSeconds", 0.0));
  }
  if (threads > 0) unsetenv("LP_NUM_THREADS");
  const double real = report.value("realSeconds", 0.0);
  const double frames = report.value("displayedFrames", 0.0);
  state.counters["game per real"] = real > 0 ? report.value("gameSeconds", 0.0) / real : 0;
  state.counters["frames per s"] = real > 0 ? frames / real : 0;
  state.counters["steps per frame"] = frames > 0 ? report.value("steps", 0.0) / frames : 0;
  state.counters["dropped s"] = report.value("droppedSeconds", 0.0);
}
BENCHMARK(BM_WindowedPacing)
    ->ArgName("lpThreads")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
