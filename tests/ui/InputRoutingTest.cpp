#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint::test {
namespace {

// The engine's input, as the window would feed it (window pixels, origin top-left), drives the UI.
class InputRoutingTest : public ::testing::Test {
 protected:
  Engine engine{QuietConfig()};
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  UiSystem& ui = UiSystem::Of(engine);
  GameObject* canvas = ui::MakeCanvas("Canvas");

  // Window coordinates of a UI object's centre.
  std::pair<float, float> WindowCentre(Component* c) {
    ui.Layout();
    auto k = RectOf(c)->GetWorldCorners();
    return {(k[0].x + k[2].x) / 2, ui.screenSize().y - (k[0].y + k[2].y) / 2};
  }
  // Presses and releases a key, a frame each.
  void key(KeyCode k) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, k));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, k));
    engine.Step();
  }
  void Feed(InputEvent::Type type, std::pair<float, float> at) {
    input.Feed(InputEvent::Mouse(type, at.first, at.second));
    engine.Step();
  }
};

TEST_F(InputRoutingTest, MouseClickPressesTheButtonUnderIt) {
  int clicks = 0;
  Button* b = ui::MakeButton(
      canvas, "Go", [&] { ++clicks; }, ui::Anchors::Centre({400, 200}, {0, 500}));
  engine.Step();
  auto at = WindowCentre(b);
  Feed(InputEvent::Type::MouseDown, at);
  EXPECT_TRUE(engine.GetSystem<EventSystem>()->IsPointerOverUi(0));
  Feed(InputEvent::Type::MouseUp, at);
  EXPECT_EQ(clicks, 1);
  // A press away from the button and a release on it is no click.
  Feed(InputEvent::Type::MouseDown, {10, 10});
  EXPECT_FALSE(engine.GetSystem<EventSystem>()->IsPointerOverUi(0));
  Feed(InputEvent::Type::MouseMove, at);
  Feed(InputEvent::Type::MouseUp, at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputRoutingTest, SpaceFingerNeverPressesAButton) {
  int clicks = 0;
  // The pause card's buttons sit where Space's finger does, at the screen's centre.
  ui::MakeButton(
      canvas, "Menu", [&] { ++clicks; }, ui::Anchors::Centre({900, 600}));
  engine.Step();
  for (int i = 0; i < 2; ++i) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Space));
    engine.Step();
    EXPECT_FALSE(engine.GetSystem<EventSystem>()->IsPointerOverUi(input.touches().at(0).fingerId));
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Space));
    engine.Step();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputRoutingTest, TabMovesTheKeyboardFocusOverReachableButtonsAndReturnPresses) {
  std::string pressed;
  auto make = [&](const char* name, Vector2 at) {
    return ui::MakeButton(
        canvas, name, [&pressed, name] { pressed += name; }, ui::Anchors::Centre({200, 120}, at));
  };
  Button* top = make("A", {0, 600});
  Button* left = make("B", {-300, 0});
  Button* right = make("C", {300, 0});
  make("D", {0, -600});
  // A card over the last one: no finger could press it, so the keyboard skips it too.
  ui::Panel(canvas, ui::Anchors::Centre({400, 300}, {0, -600}));
  engine.Step();
  auto* events = engine.GetSystem<EventSystem>();
  key(KeyCode::Return);  // nothing focused yet: focus the first
  EXPECT_EQ(events->keyboardFocus(), top);
  EXPECT_EQ(pressed, "");
  for (Button* expected : {left, right, top}) {
    key(KeyCode::Tab);
    EXPECT_EQ(events->keyboardFocus(), expected);
  }
  input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::LeftShift));
  key(KeyCode::Tab);
  input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::LeftShift));
  EXPECT_EQ(events->keyboardFocus(), right);
  EXPECT_TRUE(right->hasKeyboardFocus());
  EXPECT_FALSE(top->hasKeyboardFocus());
  key(KeyCode::Return);
  EXPECT_EQ(pressed, "C");
}

// Each arrow leads to the nearest control ahead, a column or row before a diagonal:
//   A B C
//   D   E
//     F
TEST_F(InputRoutingTest, ArrowsMoveAKeyboardFocusToTheNearestControlAhead) {
  auto make = [&](const char* name, Vector2 at, Vector2 size = {200, 120}) {
    return ui::MakeButton(
        canvas, name, [] {}, ui::Anchors::Centre(size, at));
  };
  Button* a = make("A", {-300, 400});
  Button* b = make("B", {0, 400});
  Button* c = make("C", {300, 400});
  Button* d = make("D", {-300, 0});
  Button* e = make("E", {300, 0});
  Button* f = make("F", {0, -400});
  engine.Step();
  auto* events = engine.GetSystem<EventSystem>();
  key(KeyCode::DownArrow);
  EXPECT_EQ(events->keyboardFocus(), nullptr)
      << "arrows steer a race until the keyboard has a focus";
  key(KeyCode::Tab);
  ASSERT_EQ(events->keyboardFocus(), a);
  const std::pair<KeyCode, Button*> walk[] = {{KeyCode::DownArrow, d},  {KeyCode::RightArrow, e},
                                              {KeyCode::UpArrow, c},    {KeyCode::LeftArrow, b},
                                              {KeyCode::LeftArrow, a},  {KeyCode::DownArrow, d},
                                              {KeyCode::DownArrow, f},  {KeyCode::DownArrow, f},
                                              {KeyCode::RightArrow, e}, {KeyCode::RightArrow, e}};
  for (auto [k, expected] : walk) {
    key(k);
    EXPECT_EQ(events->keyboardFocus(), expected) << "key " << static_cast<int>(k);
  }
  // A screen with its own use for Left/Right keeps them.
  events->horizontalNavigation = false;
  key(KeyCode::LeftArrow);
  EXPECT_EQ(events->keyboardFocus(), e);
  key(KeyCode::UpArrow);
  EXPECT_EQ(events->keyboardFocus(), c);
}

// A settings column: a small switch, a wide slider below it reaching under the switch, another
// switch further down straight under the first. Down goes to the slider, not past it.
TEST_F(InputRoutingTest, ArrowsTakeAWideControlUnderTheFocusBeforeOneFurtherOn) {
  Button* top = ui::MakeButton(
      canvas, "Top", [] {}, ui::Anchors::Centre({100, 100}, {200, 300}));
  Slider* wide = ui::MakeSlider(canvas, ui::Anchors::Centre({500, 60}, {50, 180}));
  Button* bottom = ui::MakeButton(
      canvas, "Bottom", [] {}, ui::Anchors::Centre({100, 100}, {200, 60}));
  engine.Step();
  auto* events = engine.GetSystem<EventSystem>();
  events->SetKeyboardFocus(top);
  key(KeyCode::DownArrow);
  EXPECT_EQ(events->keyboardFocus(), wide);
  key(KeyCode::DownArrow);
  EXPECT_EQ(events->keyboardFocus(), bottom);
  key(KeyCode::UpArrow);
  EXPECT_EQ(events->keyboardFocus(), wide);
}

TEST_F(InputRoutingTest, ControlsOnAPanelMovedOffScreenAreOutOfReach) {
  // The menu moves its start screen out of the way while a side panel shows.
  GameObject* away = ui::Object("StartScreen", canvas, ui::Anchors::Fill());
  Button* play = ui::MakeButton(
      away, "Play", [] {}, ui::Anchors::Centre({400, 150}, {0, -600}));
  Button* close = ui::MakeButton(
      canvas, "Close", [] {}, ui::Anchors::Centre({400, 150}, {0, -800}));
  auto* events = engine.GetSystem<EventSystem>();
  events->SetKeyboardFocus(play);
  RectOf(away)->SetAnchoredPosition({2000, -2000});
  engine.Step();
  key(KeyCode::DownArrow);
  EXPECT_EQ(events->keyboardFocus(), close);
  key(KeyCode::Tab);
  EXPECT_EQ(events->keyboardFocus(), close) << "the only control on screen";
}

TEST_F(InputRoutingTest, ArrowsWalkAScrolledListAndScrollEachControlIntoView) {
  // Six rows of 200 in a view of 500: rows 3 to 6 start out of sight.
  GameObject* content = nullptr;
  ScrollRect* list = ui::MakeScrollView(canvas, ui::Anchors::Centre({400, 500}), &content);
  RectOf(content)->SetSizeDelta({0, 1200});
  std::vector<Button*> rows;
  for (int i = 0; i < 6; ++i)
    rows.push_back(ui::MakeButton(
        content, "Row " + std::to_string(i), [] {},
        ui::Anchors::At({0.5f, 1}, {300, 180}, {0, -100 - 200.f * static_cast<float>(i)})));
  engine.Step();
  auto shown = [&](Button* b) {
    auto view = RectOf(list)->GetWorldCorners();
    auto k = RectOf(b)->GetWorldCorners();
    return k[0].y >= view[0].y - 0.5f && k[2].y <= view[2].y + 0.5f;
  };
  auto* events = engine.GetSystem<EventSystem>();
  key(KeyCode::Tab);
  ASSERT_EQ(events->keyboardFocus(), rows[0]);
  for (int i = 1; i < 6; ++i) {
    key(KeyCode::DownArrow);
    ASSERT_EQ(events->keyboardFocus(), rows[i]) << "row " << i;
    EXPECT_TRUE(shown(rows[i])) << "row " << i;
  }
  // Scrolled the least: the last row's bottom margin of 10 (of a range of 700) stays out of view.
  EXPECT_NEAR(list->verticalNormalizedPosition(), 10.f / 700, 1e-3) << "at the list's bottom";
  for (int i = 4; i >= 0; --i) key(KeyCode::UpArrow);
  EXPECT_EQ(events->keyboardFocus(), rows[0]);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1 - 10.f / 700, 1e-3) << "back at the top";
  EXPECT_TRUE(shown(rows[0]));
}

TEST_F(InputRoutingTest, KeyboardWorksTogglesSlidersAndChoiceLists) {
  Toggle* toggle = ui::MakeToggle(canvas, "Music", true, ui::Anchors::Centre({300, 100}, {0, 500}));
  Slider* slider = ui::MakeSlider(canvas, ui::Anchors::Centre({400, 60}, {0, 300}));
  Dropdown* choice =
      ui::MakeDropdown(canvas, {"One", "Two", "Three"}, ui::Anchors::Centre({400, 100}, {0, 100}));
  // What a panel under the list reads of Escape after the UI has had it.
  struct EscapeReader : Behaviour {
    int escapes = 0;
    void Update() override { escapes += Input::GetKeyDown(KeyCode::Escape); }
  };
  auto* reader = GameObject::Create("Panel")->AddComponent<EscapeReader>();
  engine.Step();
  auto* events = engine.GetSystem<EventSystem>();
  key(KeyCode::Tab);
  ASSERT_EQ(events->keyboardFocus(), toggle);
  key(KeyCode::Return);
  EXPECT_FALSE(toggle->isOn());
  key(KeyCode::DownArrow);
  ASSERT_EQ(events->keyboardFocus(), slider);
  key(KeyCode::RightArrow);
  key(KeyCode::RightArrow);
  EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
  key(KeyCode::LeftArrow);
  EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
  EXPECT_EQ(events->keyboardFocus(), slider) << "Left/Right move the slider, not the focus";

  key(KeyCode::DownArrow);
  ASSERT_EQ(events->keyboardFocus(), choice);
  key(KeyCode::Return);
  ASSERT_TRUE(choice->isExpanded());
  EXPECT_NE(events->keyboardFocus(), choice) << "the chosen entry takes the focus";
  key(KeyCode::DownArrow);
  key(KeyCode::Return);
  EXPECT_FALSE(choice->isExpanded());
  EXPECT_EQ(choice->value(), 1);
  EXPECT_EQ(events->keyboardFocus(), choice) << "back on the list's control";
  key(KeyCode::Return);
  ASSERT_TRUE(choice->isExpanded());
  key(KeyCode::Escape);
  EXPECT_FALSE(choice->isExpanded());
  EXPECT_EQ(choice->value(), 1);
  EXPECT_EQ(reader->escapes, 0) << "the Escape that closed the list closes nothing else";
  key(KeyCode::Escape);
  EXPECT_EQ(reader->escapes, 1);
}

TEST_F(InputRoutingTest, KeysEditTheFocusedField) {
  InputField* field = ui::MakeInputField(canvas, "Name", ui::Anchors::Centre({600, 110}, {0, 400}));
  std::string ended;
  field->onEndEdit.AddListener([&](std::string s) { ended = s; });
  engine.Step();
  auto at = WindowCentre(field);
  Feed(InputEvent::Type::MouseDown, at);
  Feed(InputEvent::Type::MouseUp, at);
  UiSystem::FeedText("Lia");
  // Space is also the run finger at the screen's centre: typing it keeps the field editing.
  input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Space));
  engine.Step();
  UiSystem::FeedText(" ");
  input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Space));
  engine.Step();
  EXPECT_TRUE(field->isFocused());
  for (auto key : {KeyCode::Backspace, KeyCode::Return}) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, key));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, key));
    engine.Step();
  }
  EXPECT_EQ(ended, "Lia");
}

TEST_F(InputRoutingTest, TabWalksButtonsAndFieldsAndTypingReplacesTheSelectedText) {
  Button* ok = ui::MakeButton(canvas, "OK", nullptr, ui::Anchors::Centre({300, 110}, {0, -400}));
  InputField* name = ui::MakeInputField(canvas, "Name", ui::Anchors::Centre({600, 110}, {0, 400}));
  InputField* age = ui::MakeInputField(canvas, "Age", ui::Anchors::Centre({600, 110}, {0, 200}));
  name->SetTextWithoutNotify("Lia");
  age->SetTextWithoutNotify("12");
  std::vector<std::string> ended;
  for (InputField* f : {name, age})
    f->onEndEdit.AddListener([&ended](std::string s) { ended.push_back(s); });
  engine.Step();
  auto* events = engine.GetSystem<EventSystem>();
  key(KeyCode::Tab);  // the top control first: the name field, its text selected
  EXPECT_TRUE(name->isFocused());
  EXPECT_TRUE(name->isTextSelected());
  UiSystem::FeedText("B");
  UiSystem::FeedText("o");
  EXPECT_EQ(name->text(), "Bo");
  key(KeyCode::Tab);  // the edit ends and the next field starts
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
  EXPECT_TRUE(age->isFocused());
  UiSystem::FeedKey(UiKey::Backspace);  // clears the selected text
  EXPECT_EQ(age->text(), "");
  key(KeyCode::Tab);  // to the button
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_FALSE(ui.wantsTextInput());
  EXPECT_EQ(events->keyboardFocus(), ok);
  input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::LeftShift));
  key(KeyCode::Tab);  // and back
  input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::LeftShift));
  EXPECT_TRUE(age->isFocused());
  EXPECT_EQ(events->keyboardFocus(), age);
  EXPECT_FALSE(ok->hasKeyboardFocus());
  key(KeyCode::Escape);
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(InputRoutingTest, NameTagFacesTheMainCamera) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetEulerAngles({0, 90, 0});  // looking along +x
  cam->AddComponent<Camera>();
  GameObject* tag = ui::MakeWorldCanvas("Tag", nullptr, {300, 80}, 100);
  tag->transform().SetPosition({5, 2, 0});
  ui::Label(tag, "Ana", 40);
  engine.Step();
  const DrawList2D* list = ui.drawLists()[0].get();
  ASSERT_TRUE(list->worldSpace);
  // Canvas x runs along the camera's right (-z here), scaled to metres.
  EXPECT_NEAR(list->worldMatrix[0], 0, 1e-5);
  EXPECT_NEAR(list->worldMatrix[2], -0.01f, 1e-5);
  EXPECT_NEAR(list->worldMatrix[5], 0.01f, 1e-5);
  EXPECT_FLOAT_EQ(list->worldMatrix[12], 5);
}

TEST_F(InputRoutingTest, OverlayFollowsTheRendererScreenUnlessPinned) {
  auto& render = engine.AddSystem(std::make_unique<RenderSystem>());
  render.SetScreenSize(720, 1280);
  EXPECT_EQ(ui.screenSize(), (Vector2{720, 1280}));
  ui.SetScreenSize(100, 200);
  EXPECT_EQ(ui.screenSize(), (Vector2{100, 200}));
}

}  // namespace
}  // namespace sprint::test
