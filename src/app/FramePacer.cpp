#include "app/FramePacer.h"

#include "app/RequestedFramesDevice.h"
#include "platform/Application.h"
#include "platform/scene/Engine.h"

namespace sprint {

int FramePacer::StepsDue(Clock::time_point now) {
  int steps = 1;
  if (now > next_) steps += static_cast<int>((now - next_) / step_);
  if (steps > maxSteps_) steps = maxSteps_;
  next_ += step_ * steps;
  // Still more behind than the next frame could make up: start again from now.
  if (now - next_ > step_ * maxSteps_) {
    dropped_ += now - next_;
    next_ = now;
  }
  return steps;
}

int StepDrawingLast(Engine& engine, RequestedFramesDevice& device, int steps, double stepSeconds) {
  for (int i = 1; i <= steps; ++i) {
    if (i == steps) device.RequestFrame();
    engine.Step(stepSeconds);
    if (engine.application().quitRequested()) return i;
  }
  return steps;
}

}  // namespace sprint
