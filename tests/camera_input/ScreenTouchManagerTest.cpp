/*
 * Feeds pointer presses and releases into the EventSystem and checks which touch records a
 * full-screen touch surface puts on the event bus. A pointer call reaches the surface at once and
 * queues a record there, and the next engine step delivers it to TouchEar. The tests must lay out
 * the UI before they press, and must listen before a press that is to be heard.
 */
#include "camera_input/ScreenTouchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint {
namespace {

// What the player's racer would hear.
class TouchEar : public Behaviour {
 public:
  void OnTouched(const ScreenTouchedEvent& e) {
    heard.push_back(std::string(e.isTouched ? "down " : "up ") +
                    std::to_string(e.eventData.pointerId));
  }
  std::vector<std::string> heard;
};

class ScreenTouchManagerTest : public ::testing::Test {
 protected:
  // Members are built in this order: the engine before the systems and objects that live in it,
  // and the canvas before the surface placed on it.
  Engine engine{test::QuietConfig()};
  UiSystem& ui = UiSystem::Of(engine);
  EventSystem& pointers = *engine.GetSystem<EventSystem>();
  EventManager* bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject* canvas = ui::MakeCanvas("Canvas");
  ScreenTouchManager* surface = ScreenTouchManager::CreateSurface(canvas);
  TouchEar* ear = GameObject::Create("Racer")->AddComponent<TouchEar>();

  // Kept out of the set-up, because one test needs a press to happen while nobody is listening.
  void Listen() { bus->AddListener(ear, &TouchEar::OnTouched); }
  void Layout() {
    engine.Step();
    ui.Layout();
  }
};

TEST_F(ScreenTouchManagerTest, PressAndReleaseInOneFrameGiveTwoRecordsInOrder) {
  Listen();
  Layout();
  pointers.ProcessPointer(0, {100, 300}, true);
  pointers.ProcessPointer(0, {100, 300}, false);
  // Both records wait in the queue, so a quick tap is not merged into a single final state before
  // delivery.
  EXPECT_EQ(bus->queuedCount(), 2u);
  engine.Step();
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"down 0", "up 0"}));
}

TEST_F(ScreenTouchManagerTest, EveryFingerPressesAndEitherReleaseReports) {
  Listen();
  Layout();
  pointers.ProcessPointer(0, {100, 300}, true);
  pointers.ProcessPointer(1, {400, 500}, true);
  pointers.ProcessPointer(0, {100, 300}, false);
  engine.Step();
  // The second finger is still down at the end and has no "up" of its own; each record carries its
  // finger's id.
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"down 0", "down 1", "up 0"}));
}

TEST_F(ScreenTouchManagerTest, PressBeforeAnyListenerIsDropped) {
  Layout();
  pointers.ProcessPointer(0, {100, 300}, true);
  // Listening now is too late for the press: the record was refused when it was queued, so only
  // the release is heard.
  Listen();
  engine.Step();
  EXPECT_TRUE(ear->heard.empty());
  pointers.ProcessPointer(0, {100, 300}, false);
  engine.Step();
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"up 0"}));
}

TEST_F(ScreenTouchManagerTest, ButtonsAboveTheSurfaceKeepTheirPresses) {
  Listen();
  int clicks = 0;
  // The button is added to the canvas after the surface, lies above it and takes the press for
  // itself.
  ui::MakeButton(
      canvas, "Pause", [&] { ++clicks; }, ui::Anchors::Centre({300, 300}));
  Layout();
  Vector2 centre{270, 480};  // the middle of the 540 x 960 screen
  pointers.ProcessPointer(0, centre, true);
  pointers.ProcessPointer(0, centre, false);
  engine.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ear->heard.empty());
}

}  // namespace
}  // namespace sprint
