/*
 * Feeds pointer presses to the touch surface and compares the records a listener hears on the
 * event bus with what was pressed. A press or release puts its record in the bus's queue at once,
 * but the listener gets it during a later engine step, so the tests step before they read the
 * result. A record raised while nobody listens is lost, so each test chooses when to register the
 * listener, and lays the canvas out before the first press.
 */
#include "touch/ScreenTouchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint {
namespace {

// What the player's racer would hear.
class TouchEar : public Behaviour {
 public:
  void OnTouched(const ScreenTouchedEvent& e) {
    // Direction and finger go into one text, "down 0" for a press by pointer 0, so comparing the
    // list checks order and finger together.
    heard.push_back(std::string(e.isTouched ? "down " : "up ") +
                    std::to_string(e.eventData.pointerId));
  }
  std::vector<std::string> heard;
};

class ScreenTouchManagerTest : public ::testing::Test {
 protected:
  // Members are built in the order written, so the engine must stay first: the objects below are
  // created inside it, and it is destroyed last.
  Engine engine{test::QuietConfig()};
  UiSystem& ui = UiSystem::Of(engine);
  EventSystem& pointers = *engine.GetSystem<EventSystem>();
  EventManager* bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject* canvas = ui::MakeCanvas("Canvas");
  ScreenTouchManager* surface = ScreenTouchManager::CreateSurface(canvas);
  TouchEar* ear = GameObject::Create("Racer")->AddComponent<TouchEar>();

  // Kept out of the fixture's setup because one test has to press before anybody listens.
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
  // Both records wait side by side; keeping only the finger's latest state would lose the press.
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
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"down 0", "down 1", "up 0"}));
}

TEST_F(ScreenTouchManagerTest, PressBeforeAnyListenerIsDropped) {
  Layout();
  pointers.ProcessPointer(0, {100, 300}, true);
  Listen();
  engine.Step();
  EXPECT_TRUE(ear->heard.empty());
  // The release is reported although its press was dropped, so a listener can hear "up" without a
  // "down" before it.
  pointers.ProcessPointer(0, {100, 300}, false);
  engine.Step();
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"up 0"}));
}

TEST_F(ScreenTouchManagerTest, ButtonsAboveTheSurfaceKeepTheirPresses) {
  Listen();
  int clicks = 0;
  ui::MakeButton(
      canvas, "Pause", [&] { ++clicks; }, ui::Anchors::Centre({300, 300}));
  Layout();
  Vector2 centre{270, 480};  // the middle of the 540 x 960 screen
  pointers.ProcessPointer(0, centre, true);
  pointers.ProcessPointer(0, centre, false);
  engine.Step();
  EXPECT_EQ(clicks, 1);
  // The listener was registered before the press, so silence here means the button took it.
  EXPECT_TRUE(ear->heard.empty());
}

// Tap to run: a knock-out of the player's racer ends the tapped run, so the racer comes back
// standing and the next tap starts it again; another racer's knock-out changes nothing.
TEST_F(ScreenTouchManagerTest, TapToRunStopsAtThePlayersKnockOutAndWaitsForTheNextTap) {
  surface->isTapToRun = true;
  Listen();
  Layout();
  auto tap = [&] {
    pointers.ProcessPointer(0, {100, 300}, true);
    pointers.ProcessPointer(0, {100, 300}, false);
    engine.Step();
  };
  tap();
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"down 0"}));
  bus->QueueEvent(PlayerLostEvent(3, "Rival", true, Vector3::zero()));
  engine.Step();
  // The second step gives a record queued in answer to the knock-out a frame to arrive.
  engine.Step();
  EXPECT_EQ(ear->heard.size(), 1u) << "an AI racer's knock-out stops nobody";
  bus->QueueEvent(PlayerLostEvent(0, "Player", true, Vector3::zero()));
  engine.Step();
  engine.Step();
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"down 0", "up 0"}));
  tap();
  EXPECT_EQ(ear->heard.back(), "down 0") << "the first tap after the respawn runs again";
  tap();
  EXPECT_EQ(ear->heard.back(), "up 0");
}

}  // namespace
}  // namespace sprint
