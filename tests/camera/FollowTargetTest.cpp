/*
 * Checks that a FollowTarget holds its offset from a target and, when asked, turns away from the
 * main camera. The fixture supplies a tagged camera, a racer and a name tag carrying the follower;
 * tests move one of them, step the engine and compare the tag's transform.
 */
#include "camera/FollowTarget.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

class FollowTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 10, -10});
    racer = GameObject::Create("Racer");
    tag = GameObject::Create("NameTag");
    // No target is set here, so tests that need one call SetTarget themselves.
    follower = tag->AddComponent<FollowTarget>();
    follower->offset = {0, 2, 0};
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }

  Engine engine{test::QuietConfig()};
  GameObject* camera = nullptr;
  GameObject* racer = nullptr;
  GameObject* tag = nullptr;
  FollowTarget* follower = nullptr;
};

TEST_F(FollowTargetTest, WithoutATargetTheFollowerStaysPut) {
  tag->transform().SetPosition({3, 1, 4});
  engine.RunFrames(3);
  ExpectNear(tag->transform().position(), {3, 1, 4});
}

TEST_F(FollowTargetTest, KeepsItsOffsetFromTheTargetEveryFrame) {
  follower->SetTarget(&racer->transform());
  racer->transform().SetPosition({1, 0, 5});
  // A single step must be enough: the tag lands on the target plus (0, 2, 0) without easing.
  engine.Step();
  ExpectNear(tag->transform().position(), {1, 2, 5});
  racer->transform().SetPosition({-2, 0, 9});
  engine.Step();
  ExpectNear(tag->transform().position(), {-2, 2, 9});
}

TEST_F(FollowTargetTest, FacingFollowerPointsAwayFromTheCameraAsTheCameraMoves) {
  follower->shouldFaceCamera = true;
  follower->SetTarget(&racer->transform());
  for (Vector3 cameraPosition : {Vector3{0, 10, -10}, Vector3{8, 4, 30}}) {
    camera->transform().SetPosition(cameraPosition);
    engine.Step();
    // Uses the tag's position after the step, since the follower moves it too. For the first
    // camera the tag is at (0, 2, 0), so the direction is (0, -8, 10) before it is normalised.
    Vector3 away = (tag->transform().position() - cameraPosition).normalized();
    ExpectNear(tag->transform().forward(), away);
  }
}

// Builds its own engine because the fixture would create the camera before the test begins. It
// also needs its own suite name, as GoogleTest does not let TEST and TEST_F share one.
TEST(FollowTarget, FollowerMadeBeforeTheCameraFacesItOnceItExists) {
  Engine engine{test::QuietConfig()};
  GameObject* tag = GameObject::Create("NameTag");
  tag->AddComponent<FollowTarget>()->shouldFaceCamera = true;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({10, 0, 0});
  engine.Step();
  Vector3 forward = tag->transform().forward();
  // The tag is at the origin and the camera at x = 10, so away is (-1, 0, 0); for a unit vector x
  // alone settles it.
  EXPECT_NEAR(forward.x, -1, 1e-4f);
}

}  // namespace
}  // namespace sprint
