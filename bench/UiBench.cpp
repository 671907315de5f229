// Cost of the UI each frame: layout and draw-list building of a busy menu (a panel, 40 buttons
// with labels in a scrolling grid, and a few texts in several scripts).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "platform/scene/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint {
namespace {

void BuildMenu() {
  GameObject* canvas = ui::MakeCanvas("Menu");
  Image* panel = ui::Panel(canvas, ui::Anchors::Centre({1000, 1700}));
  ui::Label(panel, "Choose a skin", 72, ui::Anchors::Top(150), ui::Palette::Ink, true);
  ui::Label(panel, "Привет! ようこそ 안녕하세요 你好", 44, ui::Anchors::Top(80, 150));
  GameObject* content = nullptr;
  ui::MakeScrollView(&panel->gameObject(), ui::Anchors::Centre({900, 1300}), &content);
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {260, 160};
  grid->fitHeight = true;
  for (int i = 0; i < 40; ++i) ui::MakeButton(content, "Skin " + std::to_string(i), [] {});
}

void BM_UiMenuFrame(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  BuildMenu();
  engine.Step();
  for (auto _ : state) engine.Step();
  UiSystem* ui = engine.GetSystem<UiSystem>();
  state.counters["vertices"] = static_cast<double>(ui->drawLists()[0]->vertices.size());
}
BENCHMARK(BM_UiMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_UiMenuBuildOnly(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  BuildMenu();
  engine.Step();
  UiSystem& ui = *engine.GetSystem<UiSystem>();
  for (auto _ : state) ui.Build();
}
BENCHMARK(BM_UiMenuBuildOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprint
