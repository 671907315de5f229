/*
 * Stateless float and int helpers, with angles in degrees. The short ones are inline on top of
 * std::clamp, floor and ceil, the longer ones are defined in the source file. The Clamp overloads
 * need lo <= hi, as std::clamp does.
 */
#pragma once
// Scalar helpers with the engine's semantics.
#include <algorithm>
#include <cmath>

namespace sprint {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.f;
  static constexpr float Rad2Deg = 180.f / PI;
  // The smallest normal float, not the gap between 1 and the next float, so it is far too small to
  // serve as a general tolerance.
  static constexpr float Epsilon = 1.17549435e-38f;

  static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
  static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
  static float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. Reversed ends work: from 10 to 0, the value
    // 2.5 gives 0.75.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.f;
  }
  // Interpolates angles in degrees the short way round.
  static float LerpAngle(float a, float b, float t);
  static float DeltaAngle(float current, float target);
  static float MoveTowards(float current, float target, float maxDelta);
  // t - floor(t / length) * length: always in [0, length).
  static float Repeat(float t, float length);
  // Bounces t between 0 and length.
  static float PingPong(float t, float length);
  static float SmoothStep(float from, float to, float t);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float deltaTime, float maxSpeed = INFINITY);
  static bool Approximately(float a, float b);
  // Zero counts as positive, so the result is never 0.
  static float Sign(float f) { return f >= 0 ? 1.f : -1.f; }
  static int RoundToInt(float f);
  // Rounds towards minus infinity, unlike a bare cast: -1.5 gives -2, not -1.
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
};

}  // namespace sprint
