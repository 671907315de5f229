#include "UiTestFixture.h"

namespace sprint::test {
namespace {

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  // Expected bottom-left corner and size in canvas units of a canvas W x H.
  std::function<UiRect(float W, float H)> expected;
};

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesAtTwoScreenSizes) {
  const std::vector<LayoutCase> cases = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       [](float W, float H) {
         return UiRect{W / 2 - 100, H / 2 - 50, 200, 100};
       }},
      {"top-left corner",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {300, 80},
       [](float, float H) {
         return UiRect{20, H - 110, 300, 80};
       }},
      {"stretched with inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       [](float W, float H) {
         return UiRect{10, 10, W - 20, H - 20};
       }},
      {"bottom strip",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 40},
       {-100, 200},
       [](float W, float) {
         return UiRect{50, 40, W - 100, 200};
       }},
      {"right edge, pivot right",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {-10, 0},
       {100, 50},
       [](float W, float H) {
         return UiRect{W - 110, H / 2 - 25, 100, 50};
       }},
      {"offset pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.25f, 0.75f},
       {0, 0},
       {400, 200},
       [](float W, float H) {
         return UiRect{W / 2 - 100, H / 2 - 150, 400, 200};
       }},
  };
  // Screen size, and the canvas size it gives at the 1080 x 1920 reference (match half and half).
  struct Screen {
    int w, h;
    float canvasW, canvasH, scale;
  };
  const Screen screens[] = {{540, 960, 1080, 1920, 0.5f}, {1920, 1080, 1920, 1080, 1}};

  std::vector<RectTransform*> rects;
  for (const auto& c : cases) {
    auto* rt = RectOf(UiObject(c.name, canvas));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size);
    rt->SetAnchoredPosition(c.position);
    rects.push_back(rt);
  }
  // A child stretched over the top-right quarter of the inset rectangle follows its parent.
  auto* nested = RectOf(UiObject("nested", rects[2]));
  nested->SetAnchors({0.5f, 0.5f}, {1, 1});
  nested->SetSizeDelta({0, 0});

  for (const Screen& s : screens) {
    ui.SetScreenSize(s.w, s.h);
    engine.Step();
    for (size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(std::string(cases[i].name) + " at " + std::to_string(s.w));
      UiRect e = cases[i].expected(s.canvasW, s.canvasH);
      auto corners = rects[i]->GetWorldCorners();
      EXPECT_NEAR(corners[0].x, e.x * s.scale, 1e-3);
      EXPECT_NEAR(corners[0].y, e.y * s.scale, 1e-3);
      EXPECT_NEAR(corners[2].x, (e.x + e.width) * s.scale, 1e-3);
      EXPECT_NEAR(corners[2].y, (e.y + e.height) * s.scale, 1e-3);
      EXPECT_NEAR(rects[i]->rect().width, e.width, 1e-3);
    }
    auto corners = nested->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, (10 + (s.canvasW - 20) / 2) * s.scale, 1e-3);
    EXPECT_NEAR(corners[2].y, (s.canvasH - 10) * s.scale, 1e-3);
  }
}

TEST_F(LayoutTest, OverlayListIsInScreenPixelsFromTheTopLeft) {
  // A full-screen image with square corners: its first vertex is the screen's top-left corner.
  ui::Panel(canvas, ui::Anchors::Fill(), Color::white(), 0);
  engine.Step();
  auto* queue = engine.GetSystem<DrawList2DQueue>();
  ASSERT_EQ(ui.drawLists().size(), 1u);
  const DrawList2D& list = *ui.drawLists()[0];
  EXPECT_FALSE(list.worldSpace);
  ASSERT_GE(list.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(list.vertices[0].x, 0);
  EXPECT_FLOAT_EQ(list.vertices[0].y, 0);
  EXPECT_FLOAT_EQ(list.vertices[2].x, 540);
  EXPECT_FLOAT_EQ(list.vertices[2].y, 960);
  EXPECT_TRUE(queue->lists().empty());  // submitted for the frame, cleared at its end
}

TEST_F(LayoutTest, WorldCanvasListCarriesItsPlacementInTheWorld) {
  GameObject* racer = GameObject::Create("Racer");
  racer->transform().SetPosition({1, 2, 3});
  GameObject* tag = ui::MakeWorldCanvas("Name Tag", &racer->transform(), {300, 80}, 100);
  ui::Label(tag, "Ana", 40);
  engine.Step();
  const DrawList2D* world = nullptr;
  for (auto& l : ui.drawLists())
    if (l->worldSpace) world = l.get();
  ASSERT_NE(world, nullptr);
  EXPECT_FLOAT_EQ(world->worldMatrix[0], 0.01f);  // 100 canvas units a metre
  EXPECT_FLOAT_EQ(world->worldMatrix[12], 1);
  EXPECT_FLOAT_EQ(world->worldMatrix[13], 2);
  EXPECT_FLOAT_EQ(world->worldMatrix[14], 3);
  ASSERT_FALSE(world->vertices.empty());
  for (const UiVertex& v : world->vertices) {  // canvas units, inside the tag
    EXPECT_LE(std::abs(v.x), 150);
    EXPECT_LE(std::abs(v.y), 40);
  }
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndGrowsToFit) {
  GameObject* grid = ui::Object("Grid", canvas, ui::Anchors::Top(0));
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {200, 100};
  layout->spacing = {20, 10};
  layout->constraintCount = 3;
  layout->centerColumns = false;
  layout->fitHeight = true;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(RectOf(UiObject("cell", grid)));
  engine.Step();
  EXPECT_FLOAT_EQ(RectOf(grid)->rect().height, 210);
  EXPECT_EQ(cells[4]->anchoredPosition(), (Vector2{220, -110}));
  EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{440, 0}));
}

}  // namespace
}  // namespace sprint::test
