// Cost of the colour picker under the player's hand: moving the strip (the 256 x 256 field is
// written again) and dragging on the field (only the cursor, the fields and the preview change),
// each with the frame that shows it.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "content/creative/ColorPickerBuilder.h"
#include "creative/ColorPickerSlider.h"
#include "creative/ColorPickerTexturizer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace sprint {
namespace {

ColorPickerSystem* BuildPicker() {
  GameObject* canvas = ui::MakeCanvas("Canvas");
  return BuildColorPicker(canvas, ui::Anchors::Centre(kColorPickerSize));
}

void BM_ColorPickerStripMove(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  UiSystem::Of(engine);
  ColorPickerSystem* picker = BuildPicker();
  engine.Step();
  Slider& strip = *picker->sliderRGBHSL->sliderColorPicker;
  int step = 0;
  for (auto _ : state) {
    strip.SetValue(static_cast<float>(++step % 256) / 255);
    engine.Step();
  }
  state.counters["fieldWrites"] = picker->colorPickerTwoD->textureWrites();
}
BENCHMARK(BM_ColorPickerStripMove)->Unit(benchmark::kMicrosecond);

void BM_ColorPickerFieldDrag(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  UiSystem& ui = UiSystem::Of(engine);
  ColorPickerSystem* picker = BuildPicker();
  engine.Step();
  ui.Layout();
  auto k = picker->colorPickerTwoD->rectTransform->GetWorldCorners();
  int step = 0;
  for (auto _ : state) {
    float t = static_cast<float>(++step % 100) / 99;
    picker->colorPickerTwoD->SelectColor(
        {k[0].x + (k[2].x - k[0].x) * t, k[0].y + (k[2].y - k[0].y) * (1 - t)});
    engine.Step();
  }
  state.counters["fieldWrites"] = picker->colorPickerTwoD->textureWrites();
}
BENCHMARK(BM_ColorPickerFieldDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprint
