#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestEngine.h"
#include "app/RequestedFramesDevice.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;
constexpr double kStep = 1.0 / 60.0;
const Clock::duration kStepTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep));

// The desktop loop against a fake clock: each displayed frame costs `cost` of real time, and the
// loop waits for the next step when it is early.
struct PacedRun {
  std::vector<int> steps;  // per displayed frame
  double gameSeconds = 0, realSeconds = 0;
};
PacedRun RunFrames(FramePacer& pacer, Clock::time_point& now,
                   const std::vector<milliseconds>& costs) {
  PacedRun run;
  const Clock::time_point start = now;
  for (milliseconds cost : costs) {
    int steps = pacer.StepsDue(now);
    run.steps.push_back(steps);
    run.gameSeconds += steps * kStep;
    now += cost;
    if (pacer.nextStep() > now) now = pacer.nextStep();
  }
  run.realSeconds = std::chrono::duration<double>(now - start).count();
  return run;
}

TEST(FramePacerTest, GameTimeKeepsUpWithTheClockUpToFourStepsAFrame) {
  struct Case {
    const char* machine;
    milliseconds frameCost;
    int fewestSteps, mostSteps;
    double speed;  // game seconds per real second
  };
  const Case cases[] = {
      {"draws in 5 ms", milliseconds(5), 1, 1, 1.0},
      {"draws in 38 ms", milliseconds(38), 2, 3, 1.0},
      {"draws in 66 ms", milliseconds(66), 3, 4, 1.0},
      // Beyond four steps a frame the game slows down, with the debt let go, not piled up.
      {"draws in 100 ms", milliseconds(100), 4, 4, 4.0 / 6.0},
  };
  for (const Case& c : cases) {
    Clock::time_point now{};
    FramePacer pacer(kStepTime, 4, now);
    PacedRun run = RunFrames(pacer, now, std::vector<milliseconds>(300, c.frameCost));
    std::vector<int> steady(run.steps.begin() + 1, run.steps.end());
    EXPECT_EQ(*std::min_element(steady.begin(), steady.end()), c.fewestSteps) << c.machine;
    EXPECT_EQ(*std::max_element(steady.begin(), steady.end()), c.mostSteps) << c.machine;
    EXPECT_NEAR(run.gameSeconds / run.realSeconds, c.speed, 0.01) << c.machine;
  }
}

TEST(FramePacerTest, AHitchIsLetGoAfterOneCappedFrame) {
  Clock::time_point now{};
  FramePacer pacer(kStepTime, 4, now);
  RunFrames(pacer, now, std::vector<milliseconds>(10, milliseconds(5)));
  PacedRun run = RunFrames(pacer, now, {milliseconds(2000), milliseconds(5), milliseconds(5)});
  EXPECT_EQ(run.steps, (std::vector<int>{1, 4, 1}));
  EXPECT_NEAR(std::chrono::duration<double>(pacer.dropped()).count(), 2.0 - 5 * kStep, 0.001);
}

// Counts what the player's input looks like to the game in each step.
class PointerProbe : public Behaviour {
 public:
  void Update() override {
    presses += Input::GetMouseButtonDown(0);
    releases += Input::GetMouseButtonUp(0);
    heldSteps += Input::GetMouseButton(0);
  }
  int presses = 0, releases = 0, heldSteps = 0;
};

class CatchUpStepsTest : public ::testing::Test {
 protected:
  CatchUpStepsTest() {
    input.SetScreenSize(540, 960);
    auto counting = std::make_unique<NullRenderDevice>();
    drawn = counting.get();
    auto wrapped = std::make_unique<RequestedFramesDevice>(std::move(counting));
    device = wrapped.get();
    engine.GetOrAddSystem<RenderSystem>().SetDevice(std::move(wrapped));
  }
  void Feed(InputEvent::Type type, float x, float y) { input.Feed(InputEvent::Mouse(type, x, y)); }

  Engine engine{test::QuietConfig()};
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  UiSystem& ui = UiSystem::Of(engine);
  NullRenderDevice* drawn = nullptr;
  RequestedFramesDevice* device = nullptr;
  PointerProbe* probe = GameObject::Create("Probe")->AddComponent<PointerProbe>();
};

TEST_F(CatchUpStepsTest, InputBeforeAFrameIsHeardOnceAcrossItsSteps) {
  using T = InputEvent::Type;
  StepDrawingLast(engine, *device, 1, kStep);
  // A press held through two catch-up frames: pressed once, held in every step.
  Feed(T::MouseDown, 100, 100);
  EXPECT_EQ(StepDrawingLast(engine, *device, 4, kStep), 4);
  EXPECT_EQ(StepDrawingLast(engine, *device, 3, kStep), 3);
  EXPECT_EQ(probe->presses, 1);
  EXPECT_EQ(probe->heldSteps, 7);
  EXPECT_EQ(drawn->framesRendered, 3u);  // the last step of each displayed frame
  // A press and release between two frames: both heard, each once, in successive steps.
  Feed(T::MouseUp, 100, 100);
  StepDrawingLast(engine, *device, 1, kStep);
  Feed(T::MouseDown, 100, 100);
  Feed(T::MouseUp, 100, 100);
  StepDrawingLast(engine, *device, 4, kStep);
  EXPECT_EQ(probe->presses, 2);
  EXPECT_EQ(probe->releases, 2);
  EXPECT_EQ(probe->heldSteps, 8);
  EXPECT_EQ(drawn->framesRendered, 5u);
}

TEST_F(CatchUpStepsTest, ATapOnAButtonClicksItOnce) {
  int clicks = 0;
  GameObject* canvas = ui::MakeCanvas("Canvas");
  Button* button = ui::MakeButton(
      canvas, "Go", [&] { ++clicks; }, ui::Anchors::Centre({400, 200}, {0, 0}));
  StepDrawingLast(engine, *device, 1, kStep);
  ui.Layout();
  auto corners = RectOf(button)->GetWorldCorners();
  float x = (corners[0].x + corners[2].x) / 2, y = 960 - (corners[0].y + corners[2].y) / 2;
  Feed(InputEvent::Type::MouseDown, x, y);
  Feed(InputEvent::Type::MouseUp, x, y);
  StepDrawingLast(engine, *device, 4, kStep);
  StepDrawingLast(engine, *device, 4, kStep);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sprint
