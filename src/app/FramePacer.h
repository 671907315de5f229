#pragma once
// Keeps the desktop loop's game time with real time. Every step is 1/60 s of game time whatever
// the clock says, so a race depends on its input alone and its recording plays back exactly; a
// frame that took longer than a step to show is followed by as many steps as the clock moved on,
// at most `maxSteps` a frame, and only the last of them is drawn. So a machine that draws 30
// frames a second still plays the game at full speed. Time owed beyond what the cap can make up
// soon (a machine too slow even for that, a dragged window, a breakpoint) is let go, not made up
// later: the game then runs slower rather than spending every frame catching up.
#include <chrono>

namespace sprint {

class Engine;
class RequestedFramesDevice;

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  FramePacer(Clock::duration step, int maxSteps, Clock::time_point start)
      : step_(step), maxSteps_(maxSteps < 1 ? 1 : maxSteps), next_(start) {}

  // The steps of the frame shown at `now`, 1 to maxSteps: one for every step whose moment has
  // come, and always one, so that every displayed frame moves the game on.
  int StepsDue(Clock::time_point now);
  // When the next step's moment comes: a loop that is early waits until then.
  Clock::time_point nextStep() const { return next_; }
  // Real time let go so far (hitches, a machine too slow for the cap).
  Clock::duration dropped() const { return dropped_; }

 private:
  Clock::duration step_;
  int maxSteps_;
  Clock::time_point next_;
  Clock::duration dropped_{};
};

// One displayed frame: `steps` frames of `stepSeconds` each, only the last drawn. Input fed
// before it is applied by the first step, so a press is heard once and a held button through
// them all. Stops after a step that asks the game to quit; returns the steps run.
int StepDrawingLast(Engine& engine, RequestedFramesDevice& device, int steps, double stepSeconds);

}  // namespace sprint
