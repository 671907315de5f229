/*
 * Wrapping, angle and easing functions behind the Mathf declarations. Repeat is the base: PingPong
 * and DeltaAngle wrap with it, and LerpAngle goes through DeltaAngle.
 */
#include "platform/math/Mathf.h"

namespace sprint {

float Mathf::Repeat(float t, float length) {
  if (length == 0) return 0;
  // floor rounds down, so negative input wraps upwards: Repeat(-30, 360) is -30 + 360 = 330.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // For t 7 and length 5 the wrapped value is 7, and 5 - |7 - 5| gives 3.
  return length - std::abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly opposite angles give
  // +180.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  // The floor keeps omega finite when smoothTime is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the real target; it then lands there with velocity 0.
  if ((originalTo - current > 0.f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  // The second bound matters when both values are 0, where the relative tolerance is 0 and the
  // strict comparison would fail.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

int Mathf::RoundToInt(float f) {
  return static_cast<int>(std::nearbyint(f));
}

}  // namespace sprint
