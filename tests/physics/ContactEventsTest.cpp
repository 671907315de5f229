/*
 * Checks which trigger and collision callbacks a physics step sends, how often, and what they
 * carry. Each test builds a small scene from the fixture's boxes and balls, puts recorders or a
 * reacting handler on some objects, and runs a fixed number of frames at 60 a second. Distances
 * and speeds are chosen so that a touch surely has, or has not, happened when the counts are read.
 * Two parameterised suites run one set of expectations over several ways to move a trigger past a
 * body or to switch it off and on.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace sprint {
namespace {

using namespace test;

// Three ways for a body and a trigger to pass through each other.
struct PassCase {
  const char* name;
  // Both objects are handed back through the reference parameters, because a plain function
  // pointer cannot capture the test's variables.
  void (*setup)(GameObject*& mover, GameObject*& standing);
  // Runs before each step; it is empty where velocity alone moves the object.
  void (*move)(GameObject* mover);
};

class TriggerPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(TriggerPassTest, OneEnterAndOneExitOnBothSides) {
  Engine engine{QuietConfig()};
  GameObject* mover = nullptr;
  GameObject* standing = nullptr;
  GetParam().setup(mover, standing);
  auto* moverLog = mover->AddComponent<ContactRecorder>();
  auto* standingLog = standing->AddComponent<ContactRecorder>();
  for (int i = 0; i < 150; ++i) {
    GetParam().move(mover);
    engine.Step();
  }
  // The mover passes right through within the 150 frames, so a count above one would mean that an
  // ongoing overlap is reported again as a new one.
  EXPECT_EQ(moverLog->enters, 1);
  EXPECT_EQ(moverLog->exits, 1);
  EXPECT_EQ(standingLog->enters, 1);
  EXPECT_EQ(standingLog->exits, 1);
  EXPECT_EQ(moverLog->lastOther, standing->GetComponent<Collider>());
  EXPECT_EQ(standingLog->lastOther, mover->GetComponent<Collider>());
  // A pair with a trigger in it sends trigger callbacks only, even when the other collider is
  // solid.
  EXPECT_EQ(moverLog->collisions + standingLog->collisions, 0);
}

// The last argument turns a row's name into the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerPassTest,
    ::testing::Values(
        PassCase{"body_through_static_trigger",
                 [](GameObject*& mover, GameObject*& standing) {
                   // At 5 units a second the ball goes from z = -3 to about 9.5 in 2.5 s. The zone
                   // spans 2.5 to 3.5, so with its radius of 0.5 the ball touches it while its
                   // centre is between 2 and 4.
                   mover = Ball("Runner", {0, 1, -3}, 0.5f, BodyKind::Dynamic, false);
                   mover->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
                   standing = Box("Zone", {0, 1, 3}, {2, 2, 1}, BodyKind::None, true);
                 },
                 [](GameObject*) {}},
        PassCase{"runner_moved_by_position_writes",
                 [](GameObject*& mover, GameObject*& standing) {
                   // This body has no velocity; writes of 0.1 a step carry it 15 units, to z = 12.
                   // Gravity is off so that it stays at the zone's height.
                   mover = Ball("Runner", {0, 1, -3}, 0.5f, BodyKind::Dynamic, false);
                   standing = Box("Zone", {0, 1, 3}, {2, 2, 1}, BodyKind::None, true);
                 },
                 [](GameObject* mover) {
                   mover->transform().Translate({0, 0, 0.1f});
                 }},
        PassCase{"static_trigger_moved_by_code_over_a_body",
                 [](GameObject*& mover, GameObject*& standing) {
                   // Here the trigger has no body and is the one that moves, so its transform
                   // writes must reach the physics world for the ball to be noticed.
                   mover = Box("Sweep", {0, 1, -3}, {2, 2, 1}, BodyKind::None, true);
                   standing = Ball("Still", {0, 1, 3}, 0.5f, BodyKind::Dynamic, false);
                 },
                 [](GameObject* mover) {
                   mover->transform().Translate({0, 0, 0.1f});
                 }},
        PassCase{"kinematic_trigger_over_static_solid",
                 [](GameObject*& mover, GameObject*& standing) {
                   // Neither side is a dynamic body: a kinematic trigger has to report a collider
                   // that has no body at all.
                   mover = Box("Sweep", {0, 1, -3}, {1, 1, 1}, BodyKind::Kinematic, true);
                   standing = Box("Post", {0, 1, 3}, {1, 1, 1});
                 },
                 [](GameObject* mover) {
                   mover->transform().Translate({0, 0, 0.1f});
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ContactEventsTest, ColliderMetIsTheChildTriggerWithItsOwnTagAndLayer) {
  Engine engine{QuietConfig()};
  // A racer whose side-push trigger is a child on its own layer and tag.
  GameObject* racer = Ball("Racer", {0, 1, 0}, 0.5f, BodyKind::Dynamic, false);
  racer->SetTag("Player");
  // The side box has no body of its own. As a child of the racer it belongs to the racer's body,
  // which is what attachedRigidbody returns below.
  GameObject* side =
      Box("Side", {1.5f, 1, 0}, {1, 1, 1}, BodyKind::None, true, 16, &racer->transform());
  side->SetTag("PlayerBody");
  auto* racerLog = racer->AddComponent<ContactRecorder>();
  auto* sideLog = side->AddComponent<ContactRecorder>();

  GameObject* other = Ball("Other", {4, 1, 0}, 0.5f, BodyKind::Dynamic, false);
  // The side trigger spans x = 1 to 2. In one second the other ball moves from x = 4 to 2, so its
  // near edge is at 1.5: inside the trigger, yet a unit short of the racer's ball.
  other->GetComponent<Rigidbody>()->SetVelocity({-2, 0, 0});
  auto* otherLog = other->AddComponent<ContactRecorder>();
  engine.RunFrames(60);  // reaches the side trigger, not yet the racer's own ball

  ASSERT_EQ(otherLog->enters, 1);
  Collider* met = otherLog->lastOther;
  EXPECT_EQ(met, side->GetComponent<Collider>());
  EXPECT_EQ(met->tag(), "PlayerBody");
  EXPECT_EQ(met->gameObject().layer(), 16);
  EXPECT_EQ(met->attachedRigidbody(), racer->GetComponent<Rigidbody>());
  // The trigger's object and the body's object both hear of it, once each.
  EXPECT_EQ(sideLog->enters, 1);
  EXPECT_EQ(racerLog->enters, 1);
  EXPECT_EQ(racerLog->lastOther, other->GetComponent<Collider>());
  // The trigger rides with its body.
  EXPECT_NEAR(side->transform().position().x, 1.5f, 1e-3f);
}

TEST(ContactEventsTest, IgnoredLayersNeitherCollideNorTriggerUntilRestored) {
  Engine engine{QuietConfig()};
  constexpr int kRunner = 10, kCourse = 9;
  Box("Wall", {0, 1, 3}, {4, 4, 1}, BodyKind::None, false, kCourse);
  GameObject* zone = Box("Zone", {0, 1, 6}, {4, 4, 1}, BodyKind::None, true, kCourse);
  auto* zoneLog = zone->AddComponent<ContactRecorder>();
  GameObject* runner = Ball("Runner", {0, 1, 0}, 0.5f, BodyKind::Dynamic, false, kRunner);
  auto* rb = runner->GetComponent<Rigidbody>();
  auto* runnerLog = runner->AddComponent<ContactRecorder>();

  Physics::IgnoreLayerCollision(kRunner, kCourse);
  // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCourse, kRunner));
  rb->SetVelocity({0, 0, 5});
  engine.RunFrames(120);
  EXPECT_GT(runner->transform().position().z, 8);  // straight through the wall and the zone
  EXPECT_EQ(zoneLog->enters + runnerLog->enters + runnerLog->collisions, 0);

  Physics::IgnoreLayerCollision(kRunner, kCourse, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kRunner, kCourse));
  // The runner is near z = 10 and comes back through the zone at 6, now noticed, to the wall's far
  // face at 3.5. Its radius of 0.5 stops the centre at about 4.
  rb->SetVelocity({0, 0, -5});
  engine.RunFrames(120);
  EXPECT_EQ(zoneLog->enters, 1);
  EXPECT_EQ(runnerLog->collisions, 1);
  EXPECT_GT(runner->transform().position().z, 3.9f);  // stopped by the wall
}

TEST(ContactEventsTest, IgnoringLayersAppliesToPairsAlreadyTouching) {
  Engine engine{QuietConfig()};
  Ground(0, 9);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one(), BodyKind::Dynamic, false, 10);
  engine.RunFrames(30);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  // The crate already rests on the ground, so the contact in progress must be dropped too;
  // otherwise it would stay at 0.5. Half a second of free fall is about 1.2 units, which takes it
  // to about -0.7.
  Physics::IgnoreLayerCollision(9, 10);
  engine.RunFrames(30);
  EXPECT_LT(crate->transform().position().y, -0.5f);
}

// Ways to take a trigger away and bring it back while a body stays inside.
struct ToggleCase {
  const char* name;
  void (*off)(GameObject* zone);
  void (*on)(GameObject* zone);
};

class TriggerToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(TriggerToggleTest, LeavesWithoutExitAndComesBackWithFreshEnter) {
  Engine engine{QuietConfig()};
  GameObject* body = Ball("Body", {0, 1, 0}, 0.5f, BodyKind::Dynamic, false);
  auto* bodyLog = body->AddComponent<ContactRecorder>();
  GameObject* zone = Box("Zone", {0, 1, 0}, {3, 3, 3}, BodyKind::None, true);
  engine.RunFrames(5);
  ASSERT_EQ(bodyLog->enters, 1);
  GetParam().off(zone);
  engine.RunFrames(5);
  // Taking the trigger away ends the overlap silently, so code that counts enters against exits
  // cannot rely on an exit here.
  EXPECT_EQ(bodyLog->exits, 0);
  GetParam().on(zone);
  engine.RunFrames(5);
  // The body never moved; the trigger's return alone makes the overlap a new one.
  EXPECT_EQ(bodyLog->enters, 2);
  EXPECT_EQ(bodyLog->exits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerToggleTest,
    ::testing::Values(ToggleCase{
                          "collider_disabled",
                          [](GameObject* z) { z->GetComponent<Collider>()->SetEnabled(false); },
                          [](GameObject* z) { z->GetComponent<Collider>()->SetEnabled(true); }},
                      ToggleCase{"object_deactivated", [](GameObject* z) { z->SetActive(false); },
                                 [](GameObject* z) { z->SetActive(true); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A handler that switches off whoever enters, as a void zone or a pooled coin would.
struct SwitchOffOnEnter : Behaviour {
  bool destroyToo = false;
  void OnTriggerEnter(Collider& other) override {
    other.gameObject().SetActive(false);
    // This runs inside the callback, while other enters from the same step may still be waiting to
    // be delivered.
    if (destroyToo) Destroy(&gameObject());
  }
};

TEST(ContactEventsTest, HandlersMaySwitchOffAndDestroyDuringDispatch) {
  Engine engine{QuietConfig()};
  std::vector<ContactRecorder*> logs;
  for (int i = 0; i < 3; ++i) {
    // The balls stand 0.3 apart, all inside the zone from the start, so their enters fall in the
    // same step. The first one already asks for the zone's destruction, and the other two must
    // still be switched off.
    GameObject* ball =
        Ball("Ball" + std::to_string(i), {i * 0.3f, 1, 0}, 0.5f, BodyKind::Dynamic, false);
    logs.push_back(ball->AddComponent<ContactRecorder>());
  }
  GameObject* zone = Box("Void", {0, 1, 0}, {4, 4, 4}, BodyKind::None, true);
  zone->AddComponent<SwitchOffOnEnter>()->destroyToo = true;
  engine.RunFrames(3);
  for (auto* log : logs) EXPECT_FALSE(log->gameObject().activeSelf());
  // Inactive balls and the destroyed zone must all leave the world, and no touching pair may
  // outlive its colliders.
  EXPECT_EQ(engine.GetSystem<PhysicsWorld>()->colliderCount(), 0u);
  EXPECT_EQ(engine.GetSystem<PhysicsWorld>()->touchingPairCount(), 0u);
}

TEST(ContactEventsTest, LandingGivesOneCollisionEnterToEachSide) {
  Engine engine{QuietConfig()};
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<ContactRecorder>();
  GameObject* crate = Box("Crate", {0, 2, 0}, Vector3::one(), BodyKind::Dynamic);
  auto* crateLog = crate->AddComponent<ContactRecorder>();
  engine.RunFrames(120);
  // Two seconds cover the fall of 1.5 units and a long rest; resting on the ground must not count
  // as further collisions.
  ASSERT_EQ(crateLog->collisions, 1);
  ASSERT_EQ(groundLog->collisions, 1);
  const Collision& hit = crateLog->lastCollision;
  EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
  // A Collision describes the other side, and the ground has a collider but no body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.gameObject, ground);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f);  // from the ground towards the crate
  // Positive because it is the ground's velocity as seen from the falling crate: 0 minus a
  // negative speed.
  EXPECT_GT(hit.relativeVelocity.y, 1);             // the crate was falling onto it
  const Collision& felt = groundLog->lastCollision;
  EXPECT_EQ(felt.rigidbody, crate->GetComponent<Rigidbody>());
  EXPECT_EQ(felt.gameObject, crate);
  EXPECT_NEAR(felt.contacts[0].normal.y, -1, 1e-3f);
  EXPECT_EQ(groundLog->enters + crateLog->enters, 0);
}

TEST(ContactEventsTest, TouchesOfABodyAreItsOngoingPairsAsTheOtherSideWasToldThem) {
  Engine engine{QuietConfig()};
  GameObject* ground = Ground();
  GameObject* zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, BodyKind::None, true);
  GameObject* crate = Box("Crate", {0, 0.6f, 0}, Vector3::one(), BodyKind::Dynamic);
  auto* groundLog = ground->AddComponent<ContactRecorder>();
  engine.RunFrames(60);
  const auto* body = crate->GetComponent<Rigidbody>();
  std::vector<ContactTouch> touches = Physics::TouchesOf(*body);
  ASSERT_EQ(touches.size(), 2u) << "the ground it rests on and the zone it stands in";
  // The order of the touches is not relied on; with one trigger and one solid expected, the flag
  // tells them apart.
  const ContactTouch* onGround = touches[0].trigger ? &touches[1] : &touches[0];
  const ContactTouch* inZone = touches[0].trigger ? &touches[0] : &touches[1];
  EXPECT_EQ(onGround->other, ground->GetComponent<Collider>());
  EXPECT_EQ(onGround->own, crate->GetComponent<Collider>());
  // This is the ground's view of the pair, so it names the crate, and its normal points down,
  // opposite to what the crate is told.
  const Collision& seen = onGround->seenByOther;
  EXPECT_EQ(seen.rigidbody, body);
  EXPECT_EQ(seen.gameObject, crate);
  EXPECT_EQ(seen.collider, groundLog->lastCollision.collider);
  ASSERT_FALSE(seen.contacts.empty());
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f) << "as the ground sees it";
  EXPECT_EQ(inZone->other, zone->GetComponent<Collider>());
  EXPECT_EQ(groundLog->collisions, 1) << "asking sends nothing";

  // The zone ends at x = 2 but the ground reaches x = 20, so only the ground is left to touch.
  crate->transform().SetPosition({10, 0.6f, 0});  // out of the zone, landing again
  engine.RunFrames(30);
  // Assigning the new list invalidates onGround, inZone and seen, which point into the old one.
  touches = Physics::TouchesOf(*body);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_FALSE(touches[0].trigger);
}

}  // namespace
}  // namespace sprint
