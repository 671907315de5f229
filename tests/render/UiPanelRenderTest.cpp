// The UI through the real GL renderer: a panel with a button and texts in several scripts,
// compared with the software drawing of the same draw lists and checked where a player looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/PngFile.h"
#include "platform/ui/UiSystem.h"
#include "ui/DrawListRaster.h"
#include "ui/SamplePanel.h"

namespace sprint {
namespace {

class UiPanelRenderTest : public test::RenderFixture {};

TEST_F(UiPanelRenderTest, PanelIsDrawnAsTheDrawListsSay) {
  UiSystem& ui = UiSystem::Of(engine);
  GameObject* canvas = ui::MakeCanvas("Canvas");
  test::SamplePanel s = test::BuildSamplePanel(canvas);
  Capture();
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  namespace fs = std::filesystem;
  const char* keep = std::getenv("SPOTLIGHT_UI_PREVIEW");
  fs::path png = keep ? fs::path(keep) : fs::temp_directory_path() / "spotlight-ui-panel.png";
  EXPECT_TRUE(WritePng(png.string(), width, height, pixels));

  // The software drawing of the same lists is the reference.
  std::vector<const DrawList2D*> lists;
  for (auto& l : ui.drawLists()) lists.push_back(l.get());
  test::RasterImage reference = test::Rasterise(lists, width, height, Color::black());
  double total = 0;
  int far = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      test::Pixel p = At(x, y);
      Color r = reference.At(x, y);
      double d = (std::abs(p.r / 255.0 - r.r) + std::abs(p.g / 255.0 - r.g) +
                  std::abs(p.b / 255.0 - r.b)) /
                 3;
      total += d;
      far += d > 0.2;
    }
  EXPECT_LT(total / (width * height), 0.01);
  EXPECT_LT(far, width * height / 200);

  // The button's green at its upper half; dark ink across each text line; white panel beside.
  auto pixelAt = [&](Vector2 p) {
    return At(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y));
  };
  ui.Layout();
  auto bc = RectOf(s.play)->GetWorldCorners();
  test::Pixel green = pixelAt({bc[0].x + 40, bc[2].y - 20});
  EXPECT_GT(green.g, 150);
  EXPECT_LT(green.r, 130);
  for (Text* t : {s.title, s.cyrillic, s.cjk}) {
    auto c = RectOf(t)->GetWorldCorners();
    int ink = 0;
    float midY = (c[0].y + c[2].y) / 2;
    for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x)
      ink += std::abs(pixelAt({static_cast<float>(x), midY}).luminance() -
                      pixelAt({c[0].x + 2, c[0].y + 2}).luminance()) > 100;
    EXPECT_GT(ink, 15) << t->text();
  }
}

}  // namespace
}  // namespace sprint
