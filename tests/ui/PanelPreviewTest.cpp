#include <cstdlib>

#include "UiTestFixture.h"
#include "ui/DrawListRaster.h"
#include "ui/SamplePanel.h"

namespace sprint::test {
namespace {

class PanelPreviewTest : public UiTest {};

// Draws the sample panel in software and checks what a player would see: the button's colour
// at its centre, dark ink where the texts are, white panel around them. Set SPOTLIGHT_UI_PREVIEW
// to a file name to keep the picture.
TEST_F(PanelPreviewTest, PanelShowsButtonAndTextsInEveryScript) {
  SamplePanel s = BuildSamplePanel(canvas);
  engine.Step();
  std::vector<const DrawList2D*> lists;
  for (auto& l : ui.drawLists()) lists.push_back(l.get());
  RasterImage img = Rasterise(lists, 540, 960, Color::black());
  if (const char* path = std::getenv("SPOTLIGHT_UI_PREVIEW")) {
    EXPECT_TRUE(WritePng(img, path));
  }

  auto pixel = [&](Vector2 p) {
    return img.At(static_cast<int>(p.x), 959 - static_cast<int>(p.y));
  };
  Color buttonTop = pixel(CentreOf(s.play) + Vector2{-120, 25});
  EXPECT_NEAR(buttonTop.g, ui::Palette::Go.g, 0.1);
  EXPECT_LT(buttonTop.r, 0.5);

  // Ink in the middle row of each text line, panel white at its edges.
  for (Text* t : {s.cyrillic, s.cjk}) {
    auto c = RectOf(t)->GetWorldCorners();
    int dark = 0;
    for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x)
      dark += pixel({static_cast<float>(x), (c[0].y + c[2].y) / 2}).r < 0.5f;
    EXPECT_GT(dark, 20) << t->text();
    EXPECT_GT(pixel({c[0].x + 2, c[0].y + 2}).r, 0.95f);
  }
}

}  // namespace
}  // namespace sprint::test
