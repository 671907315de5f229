#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestEngine.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlPlatform.h"

namespace sprint {
namespace {

struct PauseListener : Component {
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

// A pad made by SDL itself (a virtual controller) reaches the game through the window's pump:
// plugged in, its A button held in a race, pulled out.
class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A hidden window never has the focus, and SDL holds back a pad's input from a window without
    // it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlPlatform::Options options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    ASSERT_TRUE(platform.Open(options, error)) << error;
    input.SetScreenSize(540, 960);
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
  }
  void Frame() {
    SDL_JoystickUpdate();
    platform.PumpEvents(&input);
    engine.Step();
  }

  Engine engine{test::QuietConfig()};
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  SdlPlatform platform;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlPadsTest, APlugInARunAndAnUnplugArriveAsTheGameSeesThem) {
  auto* listener = GameObject::Create("Listener")->AddComponent<PauseListener>();
  input.SetPadRacing(true);
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  joystick = SDL_JoystickOpen(device);
  ASSERT_TRUE(joystick) << SDL_GetError();
  Frame();
  ASSERT_EQ(input.padsConnected(), 1) << "plugged in while the game runs";

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "A held runs";
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Frame();
  Frame();
  EXPECT_GT(Input::mousePosition().x, 270) << "the stick steers";

  SDL_JoystickClose(joystick);
  joystick = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  device = -1;
  Frame();
  EXPECT_EQ(input.padsConnected(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "pulled out mid-race: the run stops";
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false})) << "and the race pauses";
}

}  // namespace
}  // namespace sprint
