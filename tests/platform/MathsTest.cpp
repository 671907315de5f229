/*
 * Checks vector, quaternion and scalar helpers against values worked out by hand, within
 * tolerances where rounding matters. Rotations are judged by where they send a vector or by the
 * absolute dot product, because a quaternion and its negative are the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathsTest, NormalizeTinyVectorsGivesZero) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // The cut-off lies between 1e-5, which gives zero, and 2e-5, which still becomes a unit vector.
  const Case cases[] = {
      {{1e-5f, 0, 0}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{2e-5f, 0, 0}, {1, 0, 0}},
      {{3, 0, 4}, {0.6f, 0, 0.8f}},
  };
  for (const auto& c : cases) ExpectNear(c.in.normalized(), c.out);
}

TEST(MathsTest, EulerAppliesZThenXThenYAndRoundTrips) {
  // Positive yaw turns +z towards +x; positive pitch tips +z downwards.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
  Quaternion zxy = Quaternion::AngleAxis(30, Vector3::up()) *
                   Quaternion::AngleAxis(20, Vector3::right()) *
                   Quaternion::AngleAxis(10, Vector3::forward());
  Quaternion e = Quaternion::Euler(20, 30, 10);
  EXPECT_NEAR(std::abs(Quaternion::Dot(zxy, e)), 1, 1e-5);

  const Vector3 angles[] = {{20, 30, 10}, {350, 10, 200}, {45, 270, 0}, {0, 0, 0}, {89, 179, 359}};
  // Another triple of angles may describe the same rotation, so the rotations are compared and not
  // the numbers. Each returned angle must still lie in [0, 360).
  for (Vector3 a : angles) {
    Vector3 back = Quaternion::Euler(a).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
    Quaternion again = Quaternion::Euler(back);
    EXPECT_NEAR(std::abs(Quaternion::Dot(again, Quaternion::Euler(a))), 1, 1e-4)
        << a.x << "," << a.y;
  }
  Vector3 negative = Quaternion::Euler(0, -90, 0).eulerAngles();
  EXPECT_NEAR(negative.y, 270, 1e-3);
}

TEST(MathsTest, SmoothDampFollowsThePublishedStep) {
  // One step by hand: omega = 2/T, x = omega*dt, decay = 1/(1+x+0.48x^2+0.235x^3).
  float velocity = 0;
  float T = 0.3f, dt = 1 / 60.f;
  float out = Mathf::SmoothDamp(0, 10, velocity, T, dt);
  float omega = 2 / T, x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = -10, temp = (omega * change) * dt;
  // Here x is about 0.111 and decay about 0.895, so out is about 0.056 and the velocity about
  // 6.63.
  EXPECT_NEAR(out, 10 + (change + temp) * decay, 1e-5);
  EXPECT_NEAR(velocity, (0 - omega * temp) * decay, 1e-4);

  Vector3 v;
  Vector3 pos;
  // Ten seconds of steps; v carries the velocity from one call to the next.
  for (int i = 0; i < 600; ++i) pos = Vector3::SmoothDamp(pos, {0, 0, 10}, v, T, dt);
  ExpectNear(pos, {0, 0, 10}, 1e-3f);
  EXPECT_LE(pos.z, 10.f);  // never overshoots
}

TEST(MathsTest, SlerpAndLookRotation) {
  Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::forward(),
             {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
  ExpectNear(Quaternion::Slerp(a, b, 2.f) * Vector3::forward(), {1, 0, 0});  // t clamps
  // The direction goes halfway round the arc while the length is blended separately: halfway from
  // 1 to 2 is 1.5.
  ExpectNear(Vector3::Slerp({0, 0, 1}, {2, 0, 0}, 0.5f),
             Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f);
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
  ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0});
}

TEST(MathsTest, ScalarHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
  // Past 3 the value runs back: 4 is one beyond, so 3 - 1 = 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1, 3), 1);
  // The short way across 360, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}

}  // namespace
}  // namespace sprint
