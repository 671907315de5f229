/*
 * Interpolates, steps, clamps and projects vectors, working on values and keeping no state of its
 * own. Near-zero lengths are caught before a division, so degenerate input yields a plain
 * fallback. SmoothDamp alone writes through a parameter, the velocity its caller carries from one
 * call to the next.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace sprint {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  if (dist <= maxDelta || dist == 0) return target;
  return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
  float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denom < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  return std::acos(std::clamp(Dot(a, b) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float ma = a.magnitude(), mb = b.magnitude();
  if (ma < kNormalizeEpsilon || mb < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  Vector3 da = a / ma, db = b / mb;
  float angle = Angle(da, db);
  Vector3 axis = Cross(da, db);
  // A vanishing cross product gives no axis to turn about: either the directions match, leaving
  // only the length to blend, or they oppose.
  if (axis.sqrMagnitude() < 1e-12f) {
    if (Dot(da, db) > 0) return da * Mathf::LerpUnclamped(ma, mb, t);
    // Opposite directions: turn about any axis perpendicular to a.
    axis = Cross(da, std::abs(da.x) < 0.9f ? right() : up());
  }
  Vector3 dir = Quaternion::AngleAxis(angle * t, axis) * da;
  return dir * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sq = onNormal.sqrMagnitude();
  if (sq < Mathf::Epsilon) return zero();
  // onNormal need not be unit length: projecting (3, 4, 0) on (2, 0, 0) scales it by 6 / 4, giving
  // (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.1 give x = 0.4 and a decay of about
  // 0.670.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  // Kept because target is moved below when the speed limit shortens the change, and the overshoot
  // test needs the real goal.
  Vector3 originalTo = target;
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Never overshoot the target.
  if (Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : zero();
  }
  return output;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}

}  // namespace sprint
