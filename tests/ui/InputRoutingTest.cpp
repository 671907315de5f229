#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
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
  auto key = [&](KeyCode k) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, k));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, k));
    engine.Step();
  };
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
  auto key = [&](KeyCode k) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, k));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, k));
    engine.Step();
  };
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
  EXPECT_EQ(events->keyboardFocus(), nullptr);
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
