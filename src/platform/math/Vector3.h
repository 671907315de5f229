/*
 * Defines small float vectors passed by value, with the short operations inline and the longer
 * ones only declared. Binary operators return new values and the compound ones are built from
 * them, so a change to + carries over to +=. normalized() goes through Normalize, so both share
 * one length threshold.
 */
#pragma once
// 3D vector with the engine's semantics: normalising a vector of length <= 1e-5 gives zero.
#include <cmath>

namespace sprint {

// Three floats that start at zero; the named directions make +y up and +z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  // Exact comparison with no tolerance, so results that differ by a rounding step are unequal.
  constexpr bool operator==(const Vector3&) const = default;
  // Index 0 is x and 1 is y; every other index lands on z.
  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root, which is enough for comparing lengths when the limit is squared too.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const { return Normalize(*this); }

  // Slerp uses the same limit to decide that a vector has no usable direction.
  static constexpr float kNormalizeEpsilon = 1e-5f;
  static Vector3 Normalize(Vector3 v) {
    float m = v.magnitude();
    return m > kNormalizeEpsilon ? v / m : zero();
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel; right() cross up() gives
  // forward(), (0, 0, 1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // t clamped to [0, 1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  // A t outside 0 to 1 extrapolates: between 0 and 10, a t of 1.5 gives 15.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Lands exactly on target once it is within maxDelta, so repeated calls settle there; a negative
  // maxDelta moves away from a target not yet reached.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
  // Spherical interpolation of directions: angle and length are interpolated (t clamped).
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // Angle in degrees between two vectors, 0..180.
  static float Angle(Vector3 a, Vector3 b);
  // Shorter vectors come back unchanged; longer ones keep their direction.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // Removes the part of v along planeNormal; a near-zero normal removes nothing and returns v.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Critically damped spring towards target (Game Programming Gems 4, 1.10).
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float deltaTime, float maxSpeed = INFINITY);
  // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
  // 2, 0).
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
};

constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Clamps t to [0, 1]; Vector2 has no unclamped form.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

}  // namespace sprint
