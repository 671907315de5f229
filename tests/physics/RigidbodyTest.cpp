/*
 * Checks how bodies move under gravity, forces, drag, constraints and direct transform writes.
 * Each test builds a fresh engine, places shapes with the fixture builders, advances time and
 * compares positions or velocities with values worked out by hand. Tests that need exact
 * arithmetic call Step(0.02), which runs one physics step, while those that wait for shapes to
 * settle or push each other run many frames with looser limits. Parameter tables cover resting
 * shapes, force modes and constraint flags. The last tests follow colliders as they join a body,
 * leave it and are destroyed.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace sprint {
namespace {

using namespace test;

// Each row supplies its own builder, called inside the test because the objects need a living
// engine. The returned object must carry the Rigidbody, since the test reads its velocity.
struct RestCase {
  const char* name;
  float restingY;  // the shape's half height
  GameObject* (*make)();
};

class RestOnGroundTest : public ::testing::TestWithParam<RestCase> {};

// The ground's surface is at y = 0, so a shape at rest has its centre at its own half height. The
// small speed limit rules out one that merely passes that height while still falling or bouncing.
TEST_P(RestOnGroundTest, DroppedShapeComesToRestOnStaticGround) {
  Engine engine{QuietConfig()};
  Ground();
  GameObject* dropped = GetParam().make();
  engine.RunFrames(180);
  auto* rb = dropped->GetComponent<Rigidbody>();
  EXPECT_NEAR(dropped->transform().position().y, GetParam().restingY, 0.05f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestOnGroundTest,
    ::testing::Values(
        RestCase{"box", 0.5f,
                 [] {
                   return Box("Box", {0, 3, 0}, Vector3::one(), BodyKind::Dynamic);
                 }},
        RestCase{"scaled_box", 1.f,
                 [] {
                   GameObject* go = Box("Box", {0, 3, 0}, Vector3::one(), BodyKind::Dynamic);
                   // The scale is set after collider and body exist, so the shape must pick up the
                   // change: a unit box at scale 2 is 2 high and rests at 1.
                   go->transform().SetLocalScale({2, 2, 2});
                   return go;
                 }},
        RestCase{"sphere", 0.5f,
                 [] {
                   return Ball("Ball", {0, 3, 0}, 0.5f);
                 }},
        RestCase{"capsule_standing", 1.f,
                 [] {
                   GameObject* go = GameObject::Create("Capsule");
                   go->transform().SetPosition({0, 3, 0});
                   go->AddComponent<CapsuleCollider>();
                   // Without frozen rotation the capsule could topple and settle lower than its
                   // standing height.
                   go->AddComponent<Rigidbody>()->SetConstraints(FreezeRotation);
                   return go;
                 }},
        RestCase{
            "child_collider_of_body", 0.5f,
            [] {
              GameObject* root = GameObject::Create("Root");
              root->transform().SetPosition({0, 3, 0});
              root->AddComponent<Rigidbody>();
              // The collider sits on the child while the body is on the root. Both are at the same
              // place, so the root comes to rest at the box's half height of 0.5.
              Box("Part", {0, 3, 0}, Vector3::one(), BodyKind::None, false, 0, &root->transform());
              return root;
            }}),
    [](const auto& row) { return std::string(row.param.name); });

struct ForceCase {
  const char* name;
  ForceMode mode;
  float amount;
  float mass;
  bool gravity;
  float expectedVelocityY;
};

class AddForceTest : public ::testing::TestWithParam<ForceCase> {};

// The force is queued before the only step, so the velocity read afterwards is the effect of a
// single application.
TEST_P(AddForceTest, OneStepChangesVelocityByMode) {
  const ForceCase& c = GetParam();
  Engine engine{QuietConfig()};
  GameObject* ball = Ball("Ball", {0, 5, 0}, 0.5f, BodyKind::Dynamic, c.gravity);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetMass(c.mass);
  rb->AddForce({0, c.amount, 0}, c.mode);
  engine.Step(0.02);  // exactly one physics step
  EXPECT_NEAR(rb->velocity().y, c.expectedVelocityY, 1e-3f);
}

// Acceleration gives 200 * 0.02 = 4 whatever the mass, and Force divides by it: 200 / 2 * 0.02 =
// 2. Impulse ignores the step length, 10 / 2 = 5, and VelocityChange ignores mass as well, so 3
// stays 3. With gravity on, one step takes 0.1962 off the 4.
INSTANTIATE_TEST_SUITE_P(
    Modes, AddForceTest,
    ::testing::Values(ForceCase{"acceleration", ForceMode::Acceleration, 200, 3, false, 4},
                      ForceCase{"acceleration_with_gravity", ForceMode::Acceleration, 200, 1, true,
                                4 - 9.81f * 0.02f},
                      ForceCase{"force_divides_by_mass", ForceMode::Force, 200, 2, false, 2},
                      ForceCase{"impulse", ForceMode::Impulse, 10, 2, false, 5},
                      ForceCase{"velocity_change", ForceMode::VelocityChange, 3, 7, false, 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RigidbodyTest, AddForceLaterThanTheStepWaitsForTheNextOne) {
  Engine engine{QuietConfig()};
  auto* rb = Ball("Ball", {0, 5, 0}, 0.5f, BodyKind::Dynamic, false)->GetComponent<Rigidbody>();
  engine.Step(0.02);
  rb->AddForce({0, 200, 0}, ForceMode::Acceleration);
  // Adding a force does not touch the velocity at once; the change appears with the next step.
  EXPECT_FLOAT_EQ(rb->velocity().y, 0);
  engine.Step(0.02);
  EXPECT_NEAR(rb->velocity().y, 4, 1e-3f);
  engine.Step(0.02);
  EXPECT_NEAR(rb->velocity().y, 4, 1e-3f);  // applied once
}

TEST(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
  Engine engine{QuietConfig()};
  auto* rb = Ball("Ball", {0, 5, 0}, 0.5f, BodyKind::Dynamic, false)->GetComponent<Rigidbody>();
  rb->SetDrag(2);
  rb->SetVelocity({0, 0, 10});
  engine.Step(0.02);
  // One step with drag 2 divides the speed by 1.04, so 10 falls to about 9.615. Gravity is off and
  // the check looks at z alone.
  EXPECT_NEAR(rb->velocity().z, 10 / (1 + 2 * 0.02f), 1e-3f);
}

// The flag picks the set of checks: either the push leaves x and rotation untouched, or it must
// visibly shift the racer.
struct PushCase {
  const char* name;
  int constraints;
  bool keepsXAndRotation;
};

class ConstraintsTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(ConstraintsTest, SidewaysPush) {
  Engine engine{QuietConfig()};
  Ground();
  GameObject* racer = GameObject::Create("Racer");
  racer->transform().SetPosition({0, 1, 0});
  racer->AddComponent<CapsuleCollider>();
  auto* rb = racer->AddComponent<Rigidbody>();
  rb->SetConstraints(GetParam().constraints);
  // A kinematic pusher sweeps in from the side, low down so that it would also tip the racer.
  GameObject* pusher = Box("Pusher", {-2, 0.3f, 0}, {1, 0.6f, 3}, BodyKind::Kinematic);
  // The racer stands on the ground for a few frames before anything pushes it.
  engine.RunFrames(10);
  // The racer is pushed in two ways, by a velocity change and by contact with the pusher, and the
  // constraints have to hold against both.
  rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
  for (int i = 0; i < 60; ++i) {
    // Sixty moves of 0.05 carry the pusher from x = -2 to 1, straight through where the racer
    // started. Its top is at 0.6, below the racer's centre at 1.
    Vector3 p = pusher->transform().position();
    pusher->transform().SetPosition(p + Vector3{0.05f, 0, 0});
    engine.Step();
  }
  Vector3 p = racer->transform().position();
  float tilt = Quaternion::Angle(racer->transform().rotation(), Quaternion::identity());
  if (GetParam().keepsXAndRotation) {
    // The position must not drift at all, since correcting it only roughly after each step would
    // leave a small remainder here.
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_NEAR(tilt, 0, 1e-3f);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
  } else {
    // Either direction counts; only the fact that the free racer was displaced matters.
    EXPECT_GT(std::fabs(p.x), 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, ConstraintsTest,
                         ::testing::Values(PushCase{"racer_running", 114, true},
                                           PushCase{"knocked_out_free", 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RigidbodyTest, KinematicToggleDiscardsMotion) {
  Engine engine{QuietConfig()};
  auto* rb = Ball("Ball", {0, 5, 0}, 0.5f)->GetComponent<Rigidbody>();
  rb->SetVelocity({3, 2, 1});
  rb->SetAngularVelocity({0, 4, 0});
  engine.RunFrames(3);
  // Turning kinematic on and straight off again, with no step between, must already clear both
  // velocities.
  rb->SetKinematic(true);
  rb->SetKinematic(false);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
  engine.Step(0.02);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4f);  // only gravity since
}

TEST(RigidbodyTest, PositionWriteTeleportsAndKeepsVelocity) {
  Engine engine{QuietConfig()};
  GameObject* ball = Ball("Ball", {0, 5, 0}, 0.5f, BodyKind::Dynamic, false);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetVelocity({0, 0, 2});
  engine.Step(0.02);
  // The first step had carried the ball to z = 0.04, and this write puts z back to 0. The next
  // step adds 2 * 0.02, so 0.04 at the end, not 0.08, shows that the write replaced the position
  // and the velocity survived.
  ball->transform().SetPosition({10, 1, 0});
  engine.Step(0.02);
  EXPECT_NEAR(ball->transform().position().x, 10, 1e-4f);
  EXPECT_NEAR(ball->transform().position().z, 0.04f, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 2, 1e-4f);
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
  Engine engine{QuietConfig()};
  Ground();
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one(), BodyKind::Dynamic);
  GameObject* wall = Box("Wall", {-2, 1, 0}, {1, 2, 4}, BodyKind::Kinematic);
  for (int i = 0; i < 60; ++i) {
    // The wall is moved through its transform and needs no velocity from the test: 60 moves of
    // 0.05 take it from -2 to 1. Its front face then stands at 1.5, so a crate pushed ahead of it
    // has its centre near 2, well past the limit below.
    wall->transform().Translate({0.05f, 0, 0});
    engine.Step();
  }
  EXPECT_NEAR(wall->transform().position().x, 1, 1e-4f);  // never moved by physics
  EXPECT_GT(crate->transform().position().x, 1.4f);       // pushed ahead of the wall
}

TEST(RigidbodyTest, ColliderMovedUnderABodyJoinsItAndLeavesWithIt) {
  Engine engine{QuietConfig()};
  Ground();
  GameObject* cart = Box("Cart", {0, 0.5f, 0}, Vector3::one(), BodyKind::Dynamic);
  GameObject* crate = Box("Crate", {0, 1.5f, 0}, Vector3::one());  // static at first
  engine.RunFrames(5);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  // Reparenting alone must attach the crate's collider to the cart's body, with no component added
  // or removed.
  crate->transform().SetParent(&cart->transform());
  cart->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
  engine.RunFrames(30);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
  EXPECT_GT(crate->transform().position().x, 0.3f);  // carried by the cart
  crate->transform().SetParent(nullptr);
  // Taken right after the crate is detached, before any frame runs, so later movement of any kind
  // shows up as a difference.
  Vector3 left = crate->transform().position();
  engine.RunFrames(30);
  EXPECT_EQ(crate->transform().position(), left);  // static again, stays where it was left
}

TEST(RigidbodyTest, DestroyingEverythingEmptiesTheWorld) {
  Engine engine{QuietConfig()};
  GameObject* ground = Ground();
  GameObject* root = Box("Root", {0, 2, 0}, Vector3::one(), BodyKind::Dynamic);
  Box("Child", {0, 3, 0}, Vector3::one(), BodyKind::None, true, 0, &root->transform());
  engine.RunFrames(5);
  auto* world = engine.GetSystem<PhysicsWorld>();
  ASSERT_NE(world, nullptr);
  // Only Root has a body. The ground and the child trigger have none, yet their colliders count,
  // which makes three.
  EXPECT_EQ(world->bodyCount(), 1u);
  EXPECT_EQ(world->colliderCount(), 3u);
  Destroy(root);
  Destroy(ground);
  // Destroyed objects are removed at the end of a frame, so the counts are read only after frames
  // have run.
  engine.RunFrames(2);
  EXPECT_EQ(world->bodyCount(), 0u);
  EXPECT_EQ(world->colliderCount(), 0u);
  EXPECT_EQ(world->touchingPairCount(), 0u);
}

}  // namespace
}  // namespace sprint
