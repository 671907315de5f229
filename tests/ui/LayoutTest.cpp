/*
 * Checks where UI rectangles end up, what meshes they give and how often the layout pass runs. The
 * tests build objects on a shared canvas, step the engine so that layout and drawing happen, then
 * read back corners, vertices or pass counts. Three spaces meet here: canvas units with y up,
 * screen pixels with y up for world corners, and screen pixels with y down for overlay draw lists.
 * At the fixture's 540 x 960 screen one canvas unit is half a pixel, which is why many expected
 * values are halved. The later tests count layout passes and mesh builds, so when they step or
 * read the interface matters as much as what they build.
 */
#include <memory>
#include <vector>

#include "UiTestFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace sprint::test {
namespace {

struct LayoutCase {
  const char* name;
  // The size is a delta added to the span between the anchors: with equal anchors it is the plain
  // size, with stretched ones it can be negative. The position places the pivot relative to the
  // anchors.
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
         // The pivot is the rectangle's top-left corner, 30 below the top edge, so the bottom lies
         // at H - 30 - 80 = H - 110.
         return UiRect{20, H - 110, 300, 80};
       }},
      {"stretched with inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       [](float W, float H) {
         // A delta of -20 around a central pivot takes 10 off each side.
         return UiRect{10, 10, W - 20, H - 20};
       }},
      {"bottom strip",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 40},
       {-100, 200},
       [](float W, float) {
         // Only x stretches: the width is W - 100, centred, which leaves 50 at the left; the
         // bottom pivot sits 40 up.
         return UiRect{50, 40, W - 100, 200};
       }},
      {"right edge, pivot right",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {-10, 0},
       {100, 50},
       [](float W, float H) {
         // The pivot is on the right edge at W - 10, so the left edge is 100 further in, at W -
         // 110.
         return UiRect{W - 110, H / 2 - 25, 100, 50};
       }},
      {"offset pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.25f, 0.75f},
       {0, 0},
       {400, 200},
       [](float W, float H) {
         // The pivot lies on the canvas centre with a quarter of the width to its left (100 of
         // 400) and three quarters of the height below it (150 of 200).
         return UiRect{W / 2 - 100, H / 2 - 150, 400, 200};
       }},
  };
  // Screen size, and the canvas size it gives at the 1080 x 1920 reference (match half and half).
  struct Screen {
    int w, h;
    float canvasW, canvasH, scale;
  };
  // The scale is the geometric mean of the two ratios to the reference. For 1920 x 1080 that is
  // sqrt(1920/1080 * 1080/1920) = 1, so the canvas is as large as the screen; for 540 x 960 both
  // ratios are 0.5 and the canvas keeps its reference size.
  const Screen screens[] = {{540, 960, 1080, 1920, 0.5f}, {1920, 1080, 1920, 1080, 1}};

  // Objects are built once and kept across both screens, so the second round also shows that
  // existing rectangles follow a change of screen size. The order matches the cases, and index 2
  // below relies on the inset case being third.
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
      // Corner 0 is the bottom left and corner 2 the top right, both in screen pixels, hence the
      // scale factor. The rect itself stays in canvas units and is compared unscaled.
      auto corners = rects[i]->GetWorldCorners();
      EXPECT_NEAR(corners[0].x, e.x * s.scale, 1e-3);
      EXPECT_NEAR(corners[0].y, e.y * s.scale, 1e-3);
      EXPECT_NEAR(corners[2].x, (e.x + e.width) * s.scale, 1e-3);
      EXPECT_NEAR(corners[2].y, (e.y + e.height) * s.scale, 1e-3);
      EXPECT_NEAR(rects[i]->rect().width, e.width, 1e-3);
    }
    auto corners = nested->GetWorldCorners();
    // The parent starts at 10 and is W - 20 wide, so its middle is at 10 + (W - 20) / 2. On the
    // small screen that is (10 + 530) * 0.5 = 270 pixels.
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
  // Vertex 2 is the corner opposite vertex 0. Its y is the full height because draw lists count y
  // downwards, unlike world corners.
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
  // Elements 12 to 14 hold the translation, which is the racer's position because the tag is its
  // child.
  EXPECT_FLOAT_EQ(world->worldMatrix[12], 1);
  EXPECT_FLOAT_EQ(world->worldMatrix[13], 2);
  EXPECT_FLOAT_EQ(world->worldMatrix[14], 3);
  ASSERT_FALSE(world->vertices.empty());
  for (const UiVertex& v : world->vertices) {  // canvas units, inside the tag
    // The tag is 300 x 80 about its centre, so its vertices may reach 150 sideways and 40 up or
    // down.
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
  // Five cells in three columns need two rows: 2 * 100 + 10 of spacing = 210.
  EXPECT_FLOAT_EQ(RectOf(grid)->rect().height, 210);
  // Cell 4 is in the second row and second column: x = 200 + 20, y = -(100 + 10). Cell 2 ends the
  // first row at 2 * 220 = 440.
  EXPECT_EQ(cells[4]->anchoredPosition(), (Vector2{220, -110}));
  EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{440, 0}));
}

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

TEST_F(LayoutTest, VerticalGroupStacksRowsAndFadesWithItsCanvasGroup) {
  GameObject* column = ui::Object("Ranking", canvas, ui::Anchors::Top(0, 100));
  auto* stack = column->AddComponent<VerticalLayoutGroup>();
  stack->spacing = 10;
  stack->paddingLeft = stack->paddingRight = 40;
  stack->fitHeight = true;
  std::vector<Image*> rows;
  for (float h : {100.f, 60.f, 80.f})
    rows.push_back(ui::Panel(column, ui::Anchors::Centre({10, h}), Color::white(), 0));
  rows[1]->gameObject().SetActive(false);  // a hidden row leaves no gap
  engine.Step();
  // The rows of 100 and 80 remain with one gap of 10, giving 190, and the last row starts 110
  // down. The group also replaces each row's own width of 10 with the column's width less both
  // paddings.
  EXPECT_FLOAT_EQ(RectOf(column)->rect().height, 190);
  EXPECT_EQ(RectOf(rows[2])->anchoredPosition(), (Vector2{0, -110}));
  EXPECT_FLOAT_EQ(RectOf(rows[2])->rect().width, 1080 - 80);

  auto* group = column->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  group->blocksRaycasts = false;
  engine.Step();
  // Half of 255 is 127.5, rounded up to 128.
  EXPECT_EQ(ui.drawLists()[0]->vertices[0].a, 128);
  EXPECT_EQ(events.RaycastAt(CentreOf(rows[0])), nullptr);
}

TEST_F(LayoutTest, ImageFillsFromTheLeftAndKeepsItsAspect) {
  Image* bar = ui::Panel(canvas, ui::Anchors::Centre({400, 100}), Color::white(), 0);
  // A shadow would add vertices of its own and upset the count of four.
  bar->shadow = false;
  bar->filled = true;
  bar->fillAmount = 0.25f;
  engine.Step();
  const DrawList2D& list = *ui.drawLists()[0];
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(list.vertices[1].x - list.vertices[0].x, 50);  // a quarter of 200 px
  // The texture coordinate stops at a quarter too, so a partial fill crops the image instead of
  // squeezing it.
  EXPECT_FLOAT_EQ(list.vertices[1].u, 0.25f);
  bar->fillAmount = 0;
  engine.Step();
  EXPECT_TRUE(ui.drawLists()[0]->vertices.empty());

  bar->filled = false;
  bar->texture = std::make_shared<Texture2D>(200, 100);
  bar->preserveAspect = true;
  RectOf(bar)->SetSizeDelta({300, 300});
  // The 2:1 texture in a 300 x 300 square is limited by width: 300 x 150, centred on the pivot, so
  // y starts at -75.
  UiRect drawn = bar->drawnRect();
  EXPECT_FLOAT_EQ(drawn.width, 300);
  EXPECT_FLOAT_EQ(drawn.height, 150);
  EXPECT_FLOAT_EQ(drawn.y, -75);
}

TEST_F(LayoutTest, HigherSortingOrderCanvasIsOnTopForDrawingAndPointer) {
  GameObject* popup = ui::MakeCanvas("Popup", 10);
  int front = 0, back = 0;
  ui::MakeButton(
      popup, "Front", [&] { ++front; }, ui::Anchors::Centre({400, 200}));
  // Made after the popup's button and in the same place, so creation order alone would put it in
  // front; the canvas's sorting order has to win.
  Button* b = ui::MakeButton(
      canvas, "Back", [&] { ++back; }, ui::Anchors::Centre({400, 200}));
  engine.Step();
  // Lists run from back to front, so the popup's comes last.
  ASSERT_EQ(ui.drawLists().size(), 2u);
  EXPECT_EQ(ui.drawLists()[1]->sortOrder, 10);
  Click(CentreOf(b));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  popup->SetActive(false);
  engine.Step();
  EXPECT_EQ(ui.drawLists().size(), 1u);
  Click(CentreOf(b));
  EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

// The layout pass runs again only after a change it reads; each case makes one change and says
// whether a pass must follow, and either way the UI must stand where a pass from scratch puts it.
struct LayoutChange {
  const char* what;
  std::function<void()> apply;
  bool laysOut;
};

class LayoutOnChangeTest : public LayoutTest {
 protected:
  GameObject* column = ui::Object("Column", canvas, ui::Anchors::Top(0, 100));
  GameObject* grid = ui::Object("Grid", canvas, ui::Anchors::Centre({700, 10}));
  VerticalLayoutGroup* stack = column->AddComponent<VerticalLayoutGroup>();
  GridLayoutGroup* cells = grid->AddComponent<GridLayoutGroup>();
  // These vectors keep creation order even when a case reorders or reparents the objects, so
  // placements taken before and after a pass compare item by item.
  std::vector<RectTransform*> rows, tiles;

  void SetUp() override {
    stack->fitHeight = true;
    cells->fitHeight = true;
    for (float h : {100.f, 60.f, 80.f})
      rows.push_back(RectOf(ui::Panel(column, ui::Anchors::Centre({10, h}), Color::white(), 0)));
    for (int i = 0; i < 4; ++i) tiles.push_back(RectOf(UiObject("tile", grid)));
  }
  // Each vector packs the local x, the local y and the height, not a 3D position, so that whole
  // lists can be compared with ==.
  std::vector<Vector3> Placements() {
    std::vector<Vector3> out;
    for (RectTransform* rt : {RectOf(column), RectOf(grid)})
      out.push_back({rt->localPosition().x, rt->localPosition().y, rt->rect().height});
    for (auto* list : {&rows, &tiles})
      for (RectTransform* rt : *list)
        out.push_back({rt->localPosition().x, rt->localPosition().y, rt->rect().height});
    return out;
  }
};

TEST_F(LayoutOnChangeTest, LaysOutAgainOnlyAfterAChangeItReads) {
  // The cases run in this order on the same objects and their changes add up, so a new case starts
  // from what the earlier ones left. Both 540 x 960 and 720 x 1280 are 9:16 and give the same
  // canvas size, so only the scale differs; 960 x 540 turns the canvas into 1920 x 1080.
  const std::vector<LayoutChange> changes = {
      {"nothing", [] {}, false},
      {"an image colour",
       [&] { rows[0]->gameObject().GetComponent<Image>()->color = Color::red(); }, false},
      {"group spacing", [&] { stack->spacing = 35; }, true},
      {"grid columns", [&] { cells->constraintCount = 2; }, true},
      {"row hidden", [&] { rows[1]->gameObject().SetActive(false); }, true},
      {"row taller",
       [&] {
         rows[0]->SetSizeDelta({10, 150});
       },
       true},
      {"same size again", [&] { rows[0]->SetSizeDelta(rows[0]->sizeDelta()); }, false},
      {"rows reordered", [&] { rows[2]->SetAsFirstSibling(); }, true},
      {"tile moved to the column", [&] { tiles[3]->SetParent(RectOf(column), false); }, true},
      {"same shape of screen", [&] { ui.SetScreenSize(720, 1280); }, false},
      {"other shape of screen", [&] { ui.SetScreenSize(960, 540); }, true},
  };
  // Lets the first layout settle, so that the "nothing" case doesn't count passes owed from
  // set-up.
  engine.Step();
  engine.Step();
  for (const LayoutChange& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // Read after the change, so only passes made by the following step count.
    uint64_t passes = ui.layoutPasses();
    engine.Step();
    EXPECT_EQ(ui.layoutPasses() > passes, change.laysOut);
    std::vector<Vector3> kept = Placements();
    // Forces a full pass. If the step wrongly skipped one, the placements move here and the
    // comparison fails.
    ui.MarkLayoutDirty();
    ui.Layout();
    EXPECT_EQ(kept, Placements()) << "a pass from scratch moves nothing";
    passes = ui.layoutPasses();
    engine.Step();
    engine.Step();
    // One more pass is allowed after the forced one; a second would mean that the layout keeps
    // marking itself dirty.
    EXPECT_LE(ui.layoutPasses(), passes + 1) << "the layout settles";
  }
}

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

// A headless run draws nothing: its frames lay out and build nothing, and whatever reads the
// interface (a press, the inspector) still finds every rectangle where a drawn frame puts it.
TEST_F(LayoutTest, FramesNobodyDrawsLeaveLayoutAndMeshesToWhatReadsThem) {
  auto& render = engine.AddSystem(std::make_unique<RenderSystem>());  // the null device
  GameObject* column = ui::Object("Ranking", canvas, ui::Anchors::Top(0, 100));
  auto* stack = column->AddComponent<VerticalLayoutGroup>();
  stack->spacing = 10;
  stack->fitHeight = true;
  std::vector<int> pressed;
  std::vector<Button*> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back(ui::MakeButton(
        column, "Row", [&pressed, i] { pressed.push_back(i); },
        ui::Anchors::Centre({400, 100.f + 20.f * i})));
  engine.RunFrames(3);
  EXPECT_EQ(ui.layoutPasses(), 0u);
  EXPECT_TRUE(ui.drawLists().empty());
  // Covers every graphic in the engine, the buttons' labels included.
  for (Graphic* g : engine.FindObjectsOfType<Graphic>()) EXPECT_EQ(g->meshBuildCount(), 0u);

  // Finding the row's centre and pressing there must bring the owed layout up to date without a
  // drawn frame.
  Click(CentreOf(rows[2]));  // stacked below the other two only by the layout
  EXPECT_EQ(pressed, (std::vector<int>{2}));
  // The rows are 100, 120 and 140 high with gaps of 10, so the third starts at 100 + 10 + 120 + 10
  // = 240 and the column ends at 240 + 140 = 380.
  EXPECT_EQ(RectOf(rows[2])->anchoredPosition(), (Vector2{0, -240}));
  EXPECT_FLOAT_EQ(RectOf(column)->rect().height, 380);

  // Drawn frames lay out and build as ever, from where the owed layout left things.
  render.SetDevice(std::make_unique<NullRenderDevice>(/*gathersFrames=*/true));
  engine.Step();
  ASSERT_EQ(ui.drawLists().size(), 1u);
  EXPECT_FALSE(ui.drawLists()[0]->vertices.empty());
  EXPECT_EQ(RectOf(rows[2])->anchoredPosition(), (Vector2{0, -240}));
}

}  // namespace
}  // namespace sprint::test
