// What the daily gift and the wheel add to the menu: painting the wheel's face (once per menu
// build), the whole menu scene built at level 3 with both panels, and one menu frame while the
// wheel spins.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "content/menu/MenuScene.h"
#include "content/menu/WheelArt.h"
#include "menus/WheelPanelManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "progress/SavedKeys.h"

namespace sprint {
namespace {

void BM_PaintWheelFace(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  std::vector<WheelPart> parts = WheelPartsOf(WheelPrizeTable::Default());
  for (auto _ : state) benchmark::DoNotOptimize(PaintWheelFace(parts));
}
BENCHMARK(BM_PaintWheelFace)->Unit(benchmark::kMillisecond);

void SaveLevelThreeProfile() {
  SavedKeys::Name.Set("Bench");
  SavedKeys::Level.Set(3);
  SavedKeys::SkinUpdate.Set(1);
}

void BM_MenuSceneBuildAtLevelThree(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine(bench::BenchConfig());
    SaveLevelThreeProfile();
    BuildMenuScene();
    engine.Step();
  }
}
BENCHMARK(BM_MenuSceneBuildAtLevelThree)->Unit(benchmark::kMillisecond);

void BM_MenuFrameWhileTheWheelSpins(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  SaveLevelThreeProfile();
  BuildMenuScene();
  engine.Step();
  auto* wheel = FindObjectOfType<WheelPanelManager>();
  for (auto _ : state) {
    if (wheel && !wheel->IsSpinning()) wheel->Spin();
    engine.Step();
  }
}
BENCHMARK(BM_MenuFrameWhileTheWheelSpins)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprint
