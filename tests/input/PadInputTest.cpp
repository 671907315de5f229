/*
 * Checks the game pad at two levels. The PadMapper tests call the mapper directly and read the
 * changes each call returns: keys going down or up, and the run beginning or ending. The
 * PadInputSystemTest cases feed pad events through a stepped engine and read the outcome through
 * Input, where a run appears as a held pointer and a menu control as a key. In both, the racing
 * flag decides which of the two meanings a control has.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/input/PadMapper.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sprint {
namespace {

using T = InputEvent::Type;

TEST(PadMapperTest, EachControlMeansTheRunButtonInARaceAndAKeyInTheMenus) {
  struct Case {
    const char* what;
    bool racing;
    PadButton button;
    KeyCode key;  // None: no key
    bool runs;
  };
  const Case cases[] = {
      {"A runs in a race", true, PadButton::A, KeyCode::None, true},
      {"A presses in a menu", false, PadButton::A, KeyCode::Return, false},
      {"B goes back in a menu", false, PadButton::B, KeyCode::Escape, false},
      {"B does nothing in a race", true, PadButton::B, KeyCode::None, false},
      {"Start pauses a race", true, PadButton::Start, KeyCode::Escape, false},
      {"Start goes back in a menu", false, PadButton::Start, KeyCode::Escape, false},
      {"the D-pad moves the focus", false, PadButton::DPadUp, KeyCode::UpArrow, false},
      {"the D-pad steers in a race", true, PadButton::DPadLeft, KeyCode::None, false},
  };
  for (const Case& c : cases) {
    // A new mapper for each row, so nothing held in one case affects the next.
    PadMapper pad;
    pad.SetRacing(c.racing);
    PadMapper::Changes press = pad.Button(c.button, true);
    PadMapper::Changes release = pad.Button(c.button, false);
    EXPECT_EQ(press.runBegins, c.runs) << c.what;
    EXPECT_EQ(release.runEnds, c.runs) << c.what;
    // Stops the test on a wrong count, since the checks below index keys[0].
    ASSERT_EQ(press.keys.size(), c.key == KeyCode::None ? 0u : 1u) << c.what;
    ASSERT_EQ(release.keys.size(), press.keys.size()) << c.what;
    if (c.key == KeyCode::None) continue;
    EXPECT_EQ(press.keys[0].key, c.key) << c.what;
    EXPECT_TRUE(press.keys[0].down) << c.what;
    EXPECT_FALSE(release.keys[0].down) << c.what;
  }
}

// Between a third and a half the answer depends on what came before: -0.4 from rest presses
// nothing, while -0.35 after -0.6 keeps the key held. Without that gap a stick resting near one
// threshold would press and release repeatedly.
TEST(PadMapperTest, TheStickPressesPastHalfAndLetsGoUnderAThirdAndSteersInARace) {
  PadMapper pad;
  EXPECT_TRUE(pad.Axis(PadAxis::LeftX, -0.4f).keys.empty());
  auto press = pad.Axis(PadAxis::LeftX, -0.6f);
  ASSERT_EQ(press.keys.size(), 1u);
  EXPECT_EQ(press.keys[0].key, KeyCode::LeftArrow);
  EXPECT_TRUE(pad.Axis(PadAxis::LeftX, -0.35f).keys.empty()) << "still held: no chatter";
  auto release = pad.Axis(PadAxis::LeftX, -0.1f);
  ASSERT_EQ(release.keys.size(), 1u);
  EXPECT_FALSE(release.keys[0].down);

  pad.SetRacing(true);
  pad.Axis(PadAxis::LeftX, 0.1f);
  EXPECT_EQ(pad.Steering(), 0) << "inside the dead zone";
  pad.Axis(PadAxis::LeftX, 1);
  EXPECT_FLOAT_EQ(pad.Steering(), 1);
  // The stick is still at 1, so the expected -1 shows that the D-pad replaces its value; adding
  // the two would give 0.
  pad.Button(PadButton::DPadLeft, true);
  EXPECT_FLOAT_EQ(pad.Steering(), -1) << "the D-pad wins over the stick";
}

// The run is one state with several holders. A begins it, the trigger joins without a second
// begin, and releasing A ends nothing while the trigger is down. Leaving the race ends it although
// the trigger is still pulled, and the later trigger release then yields no key.
TEST(PadMapperTest, ATriggerAndAButtonHoldOneRunAndAModeChangeLetsGoOfIt) {
  PadMapper pad;
  pad.SetRacing(true);
  EXPECT_TRUE(pad.Button(PadButton::A, true).runBegins);
  EXPECT_FALSE(pad.Axis(PadAxis::RightTrigger, 1).runBegins) << "already running";
  EXPECT_FALSE(pad.Button(PadButton::A, false).runEnds) << "the trigger still holds it";
  EXPECT_TRUE(pad.runHeld());
  EXPECT_TRUE(pad.SetRacing(false).runEnds);
  EXPECT_FALSE(pad.runHeld());
  EXPECT_TRUE(pad.Axis(PadAxis::RightTrigger, 0).keys.empty()) << "nothing left to let go";
}

class PadInputSystemTest : public ::testing::Test {
 protected:
  // The width of 540 puts the run finger at x = 270, the value the race test expects.
  PadInputSystemTest() { input.SetScreenSize(540, 960); }
  Engine engine{test::QuietConfig()};
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
};

TEST_F(PadInputSystemTest, InARaceTheRunButtonIsAFingerAtTheCentreThatTheStickSlides) {
  input.SetPadRacing(true);
  engine.Step();
  input.Feed(InputEvent::PadPress(PadButton::A, true));
  engine.Step();
  ASSERT_TRUE(Input::GetMouseButtonDown(0));
  // The flag marks a touch made by a control and not by a real finger on the screen.
  EXPECT_TRUE(Input::GetTouch(0).fromKeyboard) << "the UI must not take it for a tap";
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 270);
  input.Feed(InputEvent::PadMove(PadAxis::LeftX, 1));
  for (int i = 0; i < 30; ++i) engine.Step();
  // 30 frames must carry the finger more than 130 units from its start at 270.
  EXPECT_GT(Input::mousePosition().x, 400) << "half a second at full tilt";
  EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
  input.Feed(InputEvent::PadPress(PadButton::A, false));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// SetPadRacing is not called here, so the mapper is in menu mode and A means Return. The release
// waits one frame, or the press would never be visible.
TEST_F(PadInputSystemTest, APressAndReleaseInOneFrameIsStillSeenForAFrame) {
  input.Feed(InputEvent::PadPress(PadButton::A, true));
  input.Feed(InputEvent::PadPress(PadButton::A, false));
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return)) << "a menu press";
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
}

// Keeps the calls in order, so a test can check both their number and their sequence.
struct PauseListener : Component {
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

TEST_F(PadInputSystemTest, PullingThePadOutLetsGoOfTheRunAndPausesLikeLosingFocus) {
  auto* listener = GameObject::Create("Listener")->AddComponent<PauseListener>();
  input.SetPadRacing(true);
  input.Feed(InputEvent::Of(T::PadAdded));
  input.Feed(InputEvent::PadPress(PadButton::A, true));
  engine.Step();
  EXPECT_EQ(input.padsConnected(), 1);
  ASSERT_TRUE(Input::GetMouseButton(0));
  input.Feed(InputEvent::Of(T::PadRemoved));
  engine.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(input.padsConnected(), 0);
  // The pause has already been lifted within the step that handled the removal; no event has to
  // come to end it, unlike a lost focus, which waits for FocusGained.
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  // The run has already ended, so this late release must not report a second up edge.
  input.Feed(InputEvent::PadPress(PadButton::A, false));  // the release that never came
  engine.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

}  // namespace
}  // namespace sprint
