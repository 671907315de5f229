// Frame time of a 3D scene on the GL device: 300 meshes (boxes, spheres, cylinders) under a
// shadow-casting sun at 540 x 960, through the offscreen video driver when there is no display.
// Reports the median frame over the run as median_ms and the CPU time of all threads a frame as
// cpu_ms (steadier than wall time on a busy machine), for a few multisampling and shadow-map
// settings; then the game's own scenes as the desktop loop draws them.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "content/GameContent.h"
#include "content/menu/SkinIcons.h"
#include "content/racers/RacerModel.h"
#include "content/racers/RacerSkins.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlPlatform.h"
#include "progress/SavedKeys.h"

namespace sprint {
namespace {

void BuildCourse(int parts) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 6, -8});
  cam->transform().SetEulerAngles({28, 0, 0});
  cam->AddComponent<Camera>()->fieldOfView = 55;
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -35, 0});
  auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>(
      Mesh::Plane({80, 240}), Material::Create(Color::Hex(0x8fd16a)));
  ground->castShadows = false;  // as in the game's scenes: nothing lies under the ground
  const MeshPtr shapes[] = {Mesh::Box(), Mesh::Sphere(0.5f, 16, 10), Mesh::Cylinder(0.5f, 1, 16)};
  const Color colours[] = {Color::Hex(0xff5a5f), Color::Hex(0x3fa7ff), Color::Hex(0xffc93c)};
  std::vector<MaterialPtr> materials;
  for (Color c : colours) materials.push_back(Material::Create(c));
  for (int i = 0; i < parts; ++i) {
    GameObject* go = GameObject::Create("Part");
    go->transform().SetPosition(
        {static_cast<float>(i % 10) * 1.4f - 6.3f, 0.5f, static_cast<float>(i / 10) * 2.2f});
    go->transform().SetEulerAngles({0, static_cast<float>(i * 37 % 90), 0});
    go->AddComponent<MeshRenderer>(shapes[i % 3], materials[static_cast<size_t>(i / 3) % 3]);
  }
}

// A hidden window with the GL device drawing for the engine's render system; false (the
// benchmark skipped) when there is no GL.
bool OpenDevice(benchmark::State& state, SdlPlatform& platform, RenderSystem& render, int samples) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SdlPlatform::Options options;
  options.hidden = true;
  options.vsync = false;
  std::string error;
  auto device =
      platform.Open(options, error) ? platform.CreateRenderDevice(error, samples) : nullptr;
  if (!device) {
    state.SkipWithError(error.c_str());
    return false;
  }
  render.SetDevice(std::move(device));
  return true;
}

// CPU time of every thread of the process so far (the rasteriser's threads too).
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](timeval t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Steps and presents a frame per iteration, waiting for the GPU when asked; reports the median.
void TimeFrames(benchmark::State& state, Engine& engine, SdlPlatform& platform,
                RenderSystem& render, bool wait) {
  std::vector<double> ms;
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.Step();
    platform.Present();
    if (wait) render.device().WaitIdle();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  // All threads (the rasteriser's too): steadier than wall time on a busy machine.
  state.counters["cpu_ms"] =
      ms.empty() ? 0 : (ProcessCpuMs() - cpuStart) / static_cast<double>(ms.size());
  // What the last frame handed the rasteriser: parts, and triangles in the views and the
  // shadow map (before back faces are dropped).
  const RenderFrame& frame = render.lastFrame();
  double viewTriangles = 0, shadowTriangles = 0;
  for (const ViewItem& view : frame.views)
    for (const auto* list : {&view.opaque, &view.transparent})
      for (uint32_t i : *list) viewTriangles += frame.items[i].part.indexCount / 3.0;
  for (uint32_t i : frame.shadowCasters) shadowTriangles += frame.items[i].part.indexCount / 3.0;
  state.counters["meshes"] = static_cast<double>(frame.items.size());
  state.counters["view_tris"] = viewTriangles;
  state.counters["shadow_tris"] = shadowTriangles;
  render.SetDevice(nullptr);  // while the GL context is alive
}

void BM_ShadowedSceneFrame(benchmark::State& state) {
  SdlPlatform platform;
  Engine engine(bench::BenchConfig());
  auto& render = engine.AddSystem(std::make_unique<RenderSystem>());
  if (!OpenDevice(state, platform, render, static_cast<int>(state.range(0)))) return;
  render.settings().shadowMapSize = static_cast<int>(state.range(1));
  BuildCourse(static_cast<int>(state.range(2)));
  engine.RunFrames(3);  // uploads
  TimeFrames(state, engine, platform, render, state.range(3) != 0);
}
// Arguments: multisampling, shadow-map size, parts besides the ground (299: 300 meshes; 0: the
// cost of the frame itself), and whether each frame waits for the GPU (1: the latency of one
// frame; 0: the throughput of the desktop loop, where the driver overlaps consecutive frames).
BENCHMARK(BM_ShadowedSceneFrame)
    ->Args({4, 2048, 299, 1})
    ->Args({0, 2048, 299, 1})
    ->Args({0, 1024, 299, 1})
    ->Args({0, 1024, 299, 0})
    ->Args({0, 2048, 0, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint

namespace sprint {
namespace {

// The game's own scenes as the desktop loop draws them on a software rasteriser (no
// multisampling), mid-race, each frame waited for: with the full settings (software:0) and
// with the software rasteriser's (software:1); the game scene at the level of a new profile
// (level:1, the tutorial with three racers) and at a regular level with five (level:5).
void BM_GameSceneFrame(benchmark::State& state, const char* scene) {
  SdlPlatform platform;
  Engine engine(bench::BenchConfig());
  engine.GetOrAddSystem<DrawList2DQueue>();
  RegisterGameContent(engine);
  auto& render = engine.GetOrAddSystem<RenderSystem>();
  if (!OpenDevice(state, platform, render, 0)) return;
  if (state.range(0)) render.settings().UseSoftwareRasteriserQuality();
  SavedKeys::Level.Set(static_cast<int>(state.range(1)));
  engine.scenes().LoadNow(scene);
  engine.RunFrames(240);  // the camera has flown in and the racers run
  // SPOTLIGHT_BENCH_PNG=file keeps the picture before the timed frames, to compare the looks.
  if (const char* png = std::getenv("SPOTLIGHT_BENCH_PNG")) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (render.device().ReadPixels(w, h, pixels)) WritePng(png, w, h, pixels);
  }
  TimeFrames(state, engine, platform, render, true);
}
BENCHMARK_CAPTURE(BM_GameSceneFrame, GameScene, "GameScene")
    ->ArgNames({"software", "level"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 5})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameSceneFrame, RacerTestScene, "RacerTestScene")
    ->ArgNames({"software", "level"})
    ->Args({1, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The engine side alone: gathering the same scene into a frame for the null device.
void BM_GatherSceneFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  engine.AddSystem(std::make_unique<RenderSystem>());
  BuildCourse(299);
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_GatherSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint

namespace sprint {
namespace {

// One skin's icon rendered from its racer model on the GL device (the menu renders one per skin
// as it starts): wall time per icon and the CPU time of all threads.
void BM_SkinIcon(benchmark::State& state) {
  SdlPlatform platform;
  Engine engine(bench::BenchConfig());
  auto& render = engine.AddSystem(std::make_unique<RenderSystem>());
  if (!OpenDevice(state, platform, render, 0)) return;
  const RacerSkin& skin = RacerSkins().at(2);
  GameObject* racer = GameObject::Create("Racer");
  BuildRacerModel(&racer->transform(), skin, 1.1f);
  SkinIconStudio studio(static_cast<int>(state.range(0)));
  studio.Render(*racer, skin);  // uploads
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) benchmark::DoNotOptimize(studio.Render(*racer, skin));
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(state.iterations());
  render.SetDevice(nullptr);  // while the GL context is alive
}
BENCHMARK(BM_SkinIcon)->Arg(160)->Iterations(40)->Unit(benchmark::kMillisecond);

// Building the menu scene, every skin's model and icon included, on the GL device (gl:1) and
// headless on the null device (gl:0, where an icon is a plain disc): the difference is what
// rendering the icons adds to the menu's start.
void BM_MenuSceneBuild(benchmark::State& state) {
  SdlPlatform platform;
  Engine engine(bench::BenchConfig());
  engine.GetOrAddSystem<DrawList2DQueue>();
  RegisterGameContent(engine);
  auto& render = engine.GetOrAddSystem<RenderSystem>();
  if (state.range(0) && !OpenDevice(state, platform, render, 0)) return;
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) engine.scenes().LoadNow("MenuScene");
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(state.iterations());
  state.counters["skins"] = static_cast<double>(RacerSkins().size());
  render.SetDevice(nullptr);
}
BENCHMARK(BM_MenuSceneBuild)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprint
