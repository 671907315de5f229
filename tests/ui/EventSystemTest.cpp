/*
 * Feeds pointer presses, moves and releases into the event system and checks which control reacts,
 * from buttons to scroll views, sliders and toggles. Each test builds its controls on the
 * fixture's canvas and runs a frame before it takes their screen positions and presses them.
 * Pointer positions are in screen pixels while sizes and offsets are in canvas units, two to a
 * pixel here, so distances in the two must not be mixed.
 */
#include "UiTestFixture.h"

namespace sprint::test {
namespace {

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, TopmostTargetGetsTheClick) {
  int below = 0, above = 0;
  Button* a = ui::MakeButton(
      canvas, "Below", [&] { ++below; }, ui::Anchors::Centre({400, 200}));
  ui::MakeButton(
      canvas, "Above", [&] { ++above; }, ui::Anchors::Centre({400, 200}, {100, 0}));
  engine.Step();
  // 60 px is 120 units: inside Below, which reaches 200 from its centre, and inside Above, which
  // spans -100 to 300. The later press at -90 px, or -180 units, is still on Below but left of
  // Above.
  Vector2 overlap = CentreOf(a) + Vector2{60, 0};
  Click(overlap);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Click(CentreOf(a) - Vector2{90, 0});  // only the lower button is there
  EXPECT_EQ(below, 1);
}

// A panel closed by scaling it to zero (the daily gift and the wheel) lets every press through.
TEST_F(EventSystemTest, APanelScaledToZeroCatchesNothing) {
  int below = 0, closed = 0;
  Button* under = ui::MakeButton(
      canvas, "Under", [&] { ++below; }, ui::Anchors::Centre({400, 200}, {0, -300}));
  // Made after Under and filling the canvas, this panel would take the press at full scale.
  Image* panel = ui::Panel(canvas, ui::Anchors::Fill(), ui::Palette::Dim, 0);
  ui::MakeButton(
      panel, "Closed", [&] { ++closed; }, ui::Anchors::Centre({400, 200}));
  panel->transform().SetLocalScale(Vector3::zero());
  engine.Step();
  Click(CentreOf(under));
  EXPECT_EQ(below, 1);
  Click(CentreOf(panel));  // where the panel collapsed to
  EXPECT_EQ(closed, 0);
}

TEST_F(EventSystemTest, ClickBubblesFromChildGraphicsToTheButton) {
  int clicks = 0;
  Button* b = ui::MakeButton(
      canvas, "Play", [&] { ++clicks; }, ui::Anchors::Centre({400, 200}));
  Image* icon = ui::Panel(b, ui::Anchors::Centre({80, 80}), ui::Palette::Accent);  // catches rays
  engine.Step();
  // The ray stops at the icon, not the button, so the click below must find its way up to the
  // parent.
  EXPECT_EQ(events.RaycastAt(CentreOf(icon)), &icon->gameObject());
  Click(CentreOf(icon));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
  int clicks = 0;
  Button* b = ui::MakeButton(
      canvas, "Go", [&] { ++clicks; }, ui::Anchors::Centre({200, 200}));
  engine.Step();
  Vector2 c = CentreOf(b);
  events.ProcessPointer(0, c, true);
  EXPECT_TRUE(events.IsPointerOverUi(0));
  events.ProcessPointer(0, c + Vector2{5, 0}, true);  // a wobble below the threshold
  events.ProcessPointer(0, {5, 5}, false);            // let go outside the button
  EXPECT_EQ(clicks, 0);
  b->interactable = false;
  Click(c);
  EXPECT_EQ(clicks, 0);
  b->interactable = true;
  events.ProcessPointer(0, c, true);
  events.ProcessPointer(0, c + Vector2{6, -4}, true);  // still a tap
  events.ProcessPointer(0, c + Vector2{6, -4}, false);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedButtonIsTintedUntilReleased) {
  Button* b = ui::MakeButton(canvas, "Go", nullptr, ui::Anchors::Centre({200, 200}));
  engine.Step();
  auto* image = b->GetComponent<Image>();
  events.ProcessPointer(0, CentreOf(b), true);
  engine.Step();
  EXPECT_EQ(image->tint, b->pressedColor);
  events.ProcessPointer(0, CentreOf(b), false);
  engine.Step();
  EXPECT_EQ(image->tint, b->normalColor);
}

TEST_F(EventSystemTest, DragOverScrollViewScrollsAndDoesNotClick) {
  GameObject* content = nullptr;
  ScrollRect* scroll = ui::MakeScrollView(canvas, ui::Anchors::Centre({900, 1000}), &content);
  // Inertia would let the content coast on after a release, and the exact positions checked below
  // would no longer hold.
  scroll->inertia = false;
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {260, 260};
  grid->constraintCount = 3;
  grid->fitHeight = true;
  int picked = -1;
  std::vector<Button*> skins;
  // i is captured by value because the handlers run after the loop has ended.
  for (int i = 0; i < 15; ++i)
    skins.push_back(ui::MakeButton(content, std::to_string(i), [&, i] { picked = i; }));
  engine.Step();
  // 15 cells in 3 columns make 5 rows with 4 gaps of 20: 1380 in all.
  EXPECT_FLOAT_EQ(RectOf(content)->rect().height, 5 * 260 + 4 * 20);

  Vector2 start = CentreOf(skins[4]);
  Drag(start, start + Vector2{0, 150});  // 150 px up = 300 canvas units at scale 0.5
  EXPECT_EQ(picked, -1);
  EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 300, 1e-3);
  EXPECT_NEAR(CentreOf(skins[4]).y, start.y + 150, 1e-3);

  Drag(start, start + Vector2{0, 2000});  // stops at the bottom of the content
  // 1380 of content in a view of 1000 leaves 380 to scroll, so the first drag's 300 was not cut
  // short.
  float range = RectOf(content)->rect().height - 1000;
  EXPECT_NEAR(RectOf(content)->anchoredPosition().y, range, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);

  // A tap on a cell still picks it; a cell scrolled out of the viewport cannot be hit.
  Click(CentreOf(skins[13]));
  EXPECT_EQ(picked, 13);
  picked = -1;
  // Cell 0's centre is 130 below the content's top, which is now 380 above the viewport's, so it
  // lies 250 outside.
  Click(CentreOf(skins[0]));
  EXPECT_EQ(picked, -1);
}

TEST_F(EventSystemTest, FlingKeepsScrollingAndSlowsDown) {
  GameObject* content = nullptr;
  ScrollRect* scroll = ui::MakeScrollView(canvas, ui::Anchors::Centre({900, 600}), &content);
  // Far taller than the 600 view, so the coasting content has room and is not stopped by its end.
  RectOf(content)->SetSizeDelta({0, 5000});
  engine.Step();
  Drag({270, 400}, {270, 500}, 3);
  float afterDrag = RectOf(content)->anchoredPosition().y;
  engine.RunFrames(10);
  float later = RectOf(content)->anchoredPosition().y;
  EXPECT_GT(later, afterDrag);
  float speed = scroll->velocity().y;
  engine.RunFrames(10);
  EXPECT_LT(scroll->velocity().y, speed);
}

TEST_F(EventSystemTest, SliderFollowsThePointerAndNotifies) {
  Slider* slider = ui::MakeSlider(canvas, ui::Anchors::Centre({800, 80}), 0, 10);
  slider->wholeNumbers = true;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  engine.Step();
  auto corners = RectOf(slider)->GetWorldCorners();
  float y = CentreOf(slider).y;
  float width = corners[3].x - corners[0].x;
  // On a 0 to 10 scale the press at 0.2 gives 2 and the end at 0.74 gives 7.4, rounded to 7.
  Drag({corners[0].x + width * 0.2f, y}, {corners[0].x + width * 0.74f, y}, 4);
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(seen.front(), 2);
  slider->SetValue(99);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1);
  slider->SetMaxValue(4);  // a shorter course: the value follows and says so
  EXPECT_EQ(slider->value(), 4);
  EXPECT_EQ(seen.back(), 4);
}

TEST_F(EventSystemTest, ToggleFlipsOnClick) {
  Toggle* toggle = ui::MakeToggle(canvas, "Sound", true, ui::Anchors::Centre({600, 100}));
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  engine.Step();
  Click(CentreOf(toggle));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->graphic->enabled());
  toggle->SetIsOn(false);  // unchanged: no second call
  // A single entry shows both that the click notified and that the unchanged SetIsOn did not.
  EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST_F(EventSystemTest, RadioGroupKeepsExactlyOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> modes;
  for (int i = 0; i < 3; ++i) {
    modes.push_back(
        ui::MakeToggle(canvas, "Mode", i == 0, ui::Anchors::Centre({600, 100}, {0, i * 150.f})));
    modes.back()->SetGroup(group);
  }
  engine.Step();
  Click(CentreOf(modes[2]));
  // Switched off by its group, without a click of its own.
  EXPECT_FALSE(modes[0]->isOn());
  EXPECT_TRUE(modes[2]->isOn());
  Click(CentreOf(modes[2]));  // the one that is on stays on
  EXPECT_TRUE(modes[2]->isOn());
  EXPECT_EQ(group->activeToggle(), modes[2]);
}

}  // namespace
}  // namespace sprint::test
