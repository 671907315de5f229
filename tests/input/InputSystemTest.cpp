/*
 * Feeds window events into an engine with one input system and checks what the game-facing static
 * Input calls report, frame by frame. Events fed between steps take effect in the next Step, so a
 * test feeds first, steps, then reads. The fixture works in a 540 by 960 screen, and the expected
 * positions have y turned over, because events count it from the top and Input from the bottom.
 * Mouse, finger and Space key are held to one pointer model, then the tests go through queueing,
 * finger ids, focus loss and resizing.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sprint {
namespace {

using T = InputEvent::Type;

// One frame of the pointer stream as game code sees it.
struct Seen {
  bool held, down, up;
  int touches;
  float x, y;  // primary pointer, origin bottom-left
};

class InputSystemTest : public ::testing::Test {
 protected:
  InputSystemTest() { input.SetScreenSize(540, 960); }
  // Steps exactly once before reading, because the down and up flags last a single frame; a second
  // Step here would lose them.
  Seen Frame() {
    engine.Step();
    Vector3 p = Input::mousePosition();
    return {Input::GetMouseButton(0),
            Input::GetMouseButtonDown(0),
            Input::GetMouseButtonUp(0),
            Input::touchCount(),
            p.x,
            p.y};
  }
  // Each call advances the engine by one frame, so consecutive calls describe consecutive frames,
  // and adding or removing one shifts the expectations after it.
  void ExpectFrame(const Seen& want, const char* what) {
    Seen got = Frame();
    EXPECT_EQ(got.held, want.held) << what;
    EXPECT_EQ(got.down, want.down) << what;
    EXPECT_EQ(got.up, want.up) << what;
    EXPECT_EQ(got.touches, want.touches) << what;
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  }

  // Must be declared before `input`, which is initialised from it; the constructor body uses both.
  Engine engine{test::QuietConfig()};
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
};

TEST_F(InputSystemTest, MouseTouchAndSpaceGiveTheSamePointerStream) {
  // Each source: press, hold, drag, release. Window y 700 is 260 from the bottom of 960.
  struct Source {
    const char* name;
    InputEvent press, drag, release;
    float x0, y0, x1, y1;
  };
  // Both rows describe the same gesture, so the loop can demand identical results: x goes from 100
  // to 130 and y stays at 960 - 700 = 260.
  const Source sources[] = {
      {"mouse", InputEvent::Mouse(T::MouseDown, 100, 700),
       InputEvent::Mouse(T::MouseMove, 130, 700), InputEvent::Mouse(T::MouseUp, 130, 700), 100, 260,
       130, 260},
      {"finger", InputEvent::Touch(T::TouchDown, 77, 100, 700),
       InputEvent::Touch(T::TouchMove, 77, 130, 700), InputEvent::Touch(T::TouchUp, 77, 130, 700),
       100, 260, 130, 260},
  };
  for (const Source& s : sources) {
    input.Feed(s.press);
    ExpectFrame({true, true, false, 1, s.x0, s.y0}, s.name);
    ExpectFrame({true, false, false, 1, s.x0, s.y0}, s.name);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << s.name;
    input.Feed(s.drag);
    ExpectFrame({true, false, false, 1, s.x1, s.y1}, s.name);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << s.name;
    // The delta is measured against the previous frame: 130 - 100 = 30.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 30, 0.01f) << s.name;
    input.Feed(s.release);
    // A released touch stays listed for one more frame with phase Ended, so the count is still 1
    // here and falls to 0 in the next frame.
    ExpectFrame({false, false, true, 1, s.x1, s.y1}, s.name);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << s.name;
    ExpectFrame({false, false, false, 0, s.x1, s.y1}, s.name);
  }
  // Space: a finger held at the centre; the arrows slide it sideways while it is held.
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Space));
  ExpectFrame({true, true, false, 1, 270, 480}, "space");
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::RightArrow));
  // Distance for one frame: kArrowSpeed is a share of the screen width per second, at 60 frames a
  // second.
  const float step = InputSystem::kArrowSpeed * 540 / 60;
  ExpectFrame({true, false, false, 1, 270 + step, 480}, "space + right");
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  input.Feed(InputEvent::Key(T::KeyUp, KeyCode::RightArrow));
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::LeftArrow));
  // Right goes up and left goes down before the same frame, so the finger moves one step back,
  // from 270 + step to 270.
  ExpectFrame({true, false, false, 1, 270, 480}, "space + left");
  input.Feed(InputEvent::Key(T::KeyUp, KeyCode::Space));
  ExpectFrame({false, false, true, 1, 270, 480}, "space released");
  // With nothing held the pointer is where the mouse last was.
  ExpectFrame({false, false, false, 0, 130, 260}, "after space");
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow)) << "arrows alone are only keys";
}

TEST_F(InputSystemTest, ArrowsSlideTheFingerOnlyWithinTheScreen) {
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Space));
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::LeftArrow));
  engine.RunFrames(120);
  // The slide stops at the left edge: 120 frames would carry the finger past 0 if x were not
  // limited.
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 0);
  input.Feed(InputEvent::Key(T::KeyUp, KeyCode::Space));
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Space));  // next press starts at the centre
  engine.RunFrames(2);
  input.Feed(InputEvent::Key(T::KeyUp, KeyCode::LeftArrow));
  engine.RunFrames(2);
  // A repeated KeyDown while Space is already held must not begin a new press; that would put the
  // finger back at 270.
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Space));
  engine.Step();
  // Two frame steps left of 270, not of the edge: the second press did not continue from x = 0.
  EXPECT_NEAR(Input::mousePosition().x, 270 - 2 * InputSystem::kArrowSpeed * 540 / 60, 0.01f);
}

// Events that would hide each other are spread over frames in the order they came. Frame 1 takes
// the mouse press, frame 2 its release and the Escape press, frame 3 the Escape release.
TEST_F(InputSystemTest, APressAndReleaseInOneFrameIsStillSeenAsAPress) {
  input.Feed(InputEvent::Mouse(T::MouseDown, 10, 10));
  input.Feed(InputEvent::Mouse(T::MouseUp, 10, 10));
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Escape));
  input.Feed(InputEvent::Key(T::KeyUp, KeyCode::Escape));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the key waits behind the mouse release";
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  engine.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, TwoFingersGetTheLowestFreeIdsAndTheFirstIsPrimary) {
  // Window y 960 is the bottom edge, so this finger reads y = 0, while the mouse at window y 0 is
  // at the top. The y check below therefore tells which of the two is primary.
  input.Feed(InputEvent::Touch(T::TouchDown, 900, 10, 960));
  input.Feed(InputEvent::Mouse(T::MouseDown, 500, 0));
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 0);
  input.Feed(InputEvent::Touch(T::TouchUp, 900, 10, 960));
  // Two frames, so that the ended touch has left the list and the mouse has become primary.
  engine.RunFrames(2);
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the mouse still holds";
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 500);
  input.Feed(InputEvent::Touch(T::TouchDown, 901, 20, 20));
  engine.Step();
  // The new finger is second in the list but takes id 0: list position and finger id are
  // independent.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "id 0 is free again";
}

struct PauseProbe : Behaviour {
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// No release events are fed for Space or mouse button 1; the focus loss alone has to end both, and
// the held pointer still reports its up edge.
TEST_F(InputSystemTest, LosingFocusReleasesEverythingAndPauses) {
  auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
  input.Feed(InputEvent::Key(T::KeyDown, KeyCode::Space));
  input.Feed(InputEvent::Mouse(T::MouseDown, 5, 5, 1));
  engine.RunFrames(2);
  input.Feed(InputEvent::Of(T::FocusLost));
  engine.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Application::isPaused());
  input.Feed(InputEvent::Of(T::FocusGained));
  engine.Step();
  EXPECT_FALSE(Application::isPaused());
  EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, ResizeChangesTheScreenAndTheFlip) {
  input.Feed(InputEvent::Resized(1080, 1920));
  // Fed after the resize, so it is flipped with the new height: 1920 - 1920 = 0. The old height
  // would give 960 - 1920 = -960.
  input.Feed(InputEvent::Mouse(T::MouseMove, 0, 1920));
  engine.Step();
  EXPECT_EQ(Input::screenWidth(), 1080);
  EXPECT_EQ(Input::screenHeight(), 1920);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 0);
}

}  // namespace
}  // namespace sprint
