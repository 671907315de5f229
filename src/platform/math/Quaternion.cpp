/*
 * Builds, blends and reads back rotations held as unit quaternions. The constructors rest on
 * AngleAxis or on a normalised result, and degenerate input such as a zero axis falls back to
 * identity. A quaternion and its negation are the same rotation, so Angle and the blending
 * functions compare by dot product and take the shorter way. RotateTowards combines Angle with
 * SlerpUnclamped to limit a step.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace sprint {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = Vector3::Normalize(axis);
  if (n == Vector3::zero()) return identity();
  // A quaternion stores half the angle: 90 degrees about +y gives y and w of about 0.707 each.
  float half = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Z first, then X, then Y.
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
         AngleAxis(zDeg, Vector3::forward());
}

// The expanded form of q * v * inverse(q), which holds only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  if (m < 1e-6f) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns r, u, f of a rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times one component, chosen so that s stays well away from zero. A
  // half turn about y has trace -1 and takes the m11 branch: s is 4 and the result (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Vector3::Normalize(forward);
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Normalize(Vector3::Cross(up, f));
  // With up parallel to forward there is no sideways direction, so up is ignored and the shortest
  // turn from +z is used.
  if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Vector3::Normalize(from), b = Vector3::Normalize(to);
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite vectors have a vanishing cross product, so any perpendicular axis serves for the half
  // turn. The second cross product covers a vector lying along the right axis.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); normalising them yields
  // the half-angle sine and cosine without trigonometry.
  return Normalize({c.x, c.y, c.z, 1.f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::abs(Dot(a, b)), 1.f);
  return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // Nearly equal rotations make sin(theta) tend to zero, so plain linear weights replace the
  // division.
  if (d > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(std::min(d, 1.f));
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Cheaper than Slerp, but the turning speed is not even over t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  // Avoids dividing by zero and lands exactly on the target. Otherwise 30 degrees apart with a
  // limit of 10 gives t = 1/3.
  if (angle == 0) return to;
  return SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

static float Wrap360(float deg) {
  float r = Mathf::Repeat(deg, 360.f);
  // Repeat can return 360 itself when a tiny negative angle is rounded, and that must read as 0.
  return r >= 360.f ? 0.f : r;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = Normalize(*this);
  float sinX = 2.f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // This also keeps the asin below from getting an argument past 1 through rounding.
  if (std::abs(sinX) > 0.99999f) {
    // Looking straight up or down: put all of the roll into yaw.
    ex = std::copysign(90.f, sinX);
    float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
    float m01 = 2.f * (q.x * q.y - q.w * q.z);
    // At pitch 90 only yaw minus roll can be recovered, at -90 only their sum: yaw 50 with roll 20
    // at pitch 90 reads back as yaw 30, roll 0.
    float sa = sinX > 0 ? 1.f : -1.f;
    ey = std::atan2(m01 * sa, m00) * Mathf::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y)) *
         Mathf::Rad2Deg;
    ez = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z)) *
         Mathf::Rad2Deg;
  }
  // Pitch comes out of asin as -90 to 90, so looking up or down by -30 is reported as 330.
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace sprint
