#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// An animated obstacle with a kinematic body: the clip writes the transform, the body follows, so
// ray casts (and racers) meet it where the animation put it.
TEST(AnimatedBodyTest, KinematicBodyFollowsTheAnimatedTransform) {
  Engine engine{test::QuietConfig()};
  auto* obstacle = GameObject::Create("PipeCube");
  auto* cube = GameObject::Create("Cube", &obstacle->transform());
  cube->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  cube->AddComponent<Rigidbody>()->SetKinematic(true);
  auto clip = std::make_shared<AnimationClip>("Raise");
  clip->PositionKey("Cube", 0, {0, 0, 0}).PositionKey("Cube", 1, {0, 4, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Raise", clip).loop = false;
  obstacle->AddComponent<Animator>(controller)->Play("Raise", 0, 0.5f);

  engine.RunFrames(3);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 2, 0}, {1, 0, 0}, hit, 10));
  EXPECT_EQ(hit.collider->gameObject().name(), "Cube");
  engine.RunFrames(60);
  EXPECT_FALSE(Physics::Raycast({-5, 2, 0}, {1, 0, 0}, 10));
  EXPECT_TRUE(Physics::Raycast({-5, 4, 0}, {1, 0, 0}, 10));
}

}  // namespace
}  // namespace sprint
