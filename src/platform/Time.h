#pragma once
// Frame clocks. Game time is scaled by timeScale; at scale 0 fixed steps and game-time waits stop,
// deltaTime is 0 and unscaled time runs on.
#include <cstdint>

namespace sprint {

struct TimeState {
  double time = 0;  // game time at the start of this frame
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;  // game seconds of this frame (fixedDeltaTime inside FixedUpdate)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;  // a long hitch never runs more than this much game time
  int targetFrameRate = -1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

// Static front door to the current engine's clocks.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

 private:
  static TimeState& State();
};

}  // namespace sprint
