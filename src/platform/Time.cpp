/*
 * Answers clock questions from the current engine's TimeState, looked up on every call. During a
 * fixed step deltaTime and time switch to the fixed clock, so the same code works in both kinds of
 * update; the other getters return their own field regardless.
 */
#include "platform/Time.h"

#include <algorithm>

#include "platform/Contract.h"
#include "platform/scene/Engine.h"

namespace sprint {

TimeState& Time::State() {
  static TimeState idle;  // a clock that stands still: a release build's once the contract failed
  Engine* engine = Engine::Current();
  SPOTLIGHT_EXPECT(engine, "Time needs a running engine (its frame clock)", idle);
  return engine->time();
}

float Time::deltaTime() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
float Time::time() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
// Unlike time(), this stays on the frame's clock inside a fixed step.
double Time::timeAsDouble() {
  return State().time;
}
float Time::unscaledTime() {
  return static_cast<float>(State().unscaledTime);
}
float Time::fixedDeltaTime() {
  return State().fixedDeltaTime;
}
float Time::fixedTime() {
  return static_cast<float>(State().fixedTime);
}
float Time::timeScale() {
  return State().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so game time can stop but not run backwards.
  State().timeScale = std::max(0.f, scale);
}
int Time::frameCount() {
  return static_cast<int>(State().frameCount);
}
int Time::targetFrameRate() {
  return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  State().targetFrameRate = fps;
}

}  // namespace sprint
