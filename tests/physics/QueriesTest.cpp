/*
 * Fires rays and overlap spheres at small scenes and checks which collider answers, how far away
 * it is and on which layers. The RaycastTest fixture lays out one row of boxes, shared by the
 * table of ray cases and by the single tests. Those single tests move, switch off or relayer
 * objects, with or without a physics step in between, and expect the next query to see the present
 * state. The two tests outside the fixture build their own engines: one compares a simulation that
 * is queried while it runs with one that is not, the other checks overlap counts and bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsFixture.h"

namespace sprint {
namespace {

using namespace test;

// Along +z from the origin: a trigger at 2 (layer 3), walls at 5 (layer 3) and 10 (layer 4),
// and a body whose child collider on layer 6 stands at 15.
class RaycastTest : public ::testing::Test {
 protected:
  // The boxes are 1 deep and centred on the given z, so a ray from the origin meets them half a
  // unit earlier: 4.5 for the wall at 5, 14.5 for the part at 15. Body and part share one
  // position, so the part later follows the body with no offset along z.
  void SetUp() override {
    Box("Zone", {0, 0, 2}, {2, 2, 1}, BodyKind::None, true, 3);
    nearWall = Box("Near", {0, 0, 5}, {2, 2, 1}, BodyKind::None, false, 3);
    farWall = Box("Far", {0, 0, 10}, {2, 2, 1}, BodyKind::None, false, 4);
    body = GameObject::Create("Body");
    body->transform().SetPosition({0, 0, 15});
    body->AddComponent<Rigidbody>()->SetKinematic(true);
    part = Box("Part", {0, 0, 15}, {2, 2, 1}, BodyKind::None, false, 6, &body->transform());
  }
  // Built before SetUp runs, because the objects made there need a running engine.
  Engine engine{QuietConfig()};
  GameObject* body = nullptr;
  GameObject* part = nullptr;
  GameObject* nearWall = nullptr;
  GameObject* farWall = nullptr;
};

// One row of the ray table: the ray always runs from the origin along +z, and a row varies its
// reach and its layer mask.
struct RayCase {
  const char* name;
  float maxDistance;
  int mask;
  const char* expectedHit;  // null: no hit
  // Distance to the front face, not to the centre; not read when expectedHit is null.
  float expectedDistance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, HitsOnlyMaskedLayersWithinReach) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
  // The overload that fills no hit must give the same yes or no as the one that does.
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask), any);
  if (!c.expectedHit) {
    EXPECT_FALSE(any);
    return;
  }
  ASSERT_TRUE(any);
  EXPECT_EQ(hit.collider->name(), c.expectedHit);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
  // The ray starts at the origin and runs along +z, so the z of the hit point equals the distance.
  EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f);
  // The normal of the face that was hit points back towards the start of the ray.
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaycastCases,
    ::testing::Values(RayCase{"everything_nearest_solid", INFINITY, ~0, "Near", 4.5f},
                      RayCase{"far_layer_only", 100, LayerMask::GetMask(4), "Far", 9.5f},
                      RayCase{"far_layer_out_of_reach", 9, LayerMask::GetMask(4), nullptr, 0},
                      RayCase{"two_layers", 100, LayerMask::GetMask(4, 3), "Near", 4.5f},
                      RayCase{"body_part_layer", 100, LayerMask::GetMask(6), "Part", 14.5f},
                      RayCase{"empty_layer", 100, LayerMask::GetMask(7), nullptr, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RaycastTest, BodyPartHitNamesItsBodyAndTriggersAreOptIn) {
  RaycastHit hit;
  // This direction has length 3 rather than 1, and the part must still be found.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit, 100, LayerMask::GetMask(6)));
  EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform, &body->transform());

  // With the switch off, the table's first row passes through the zone and stops at the near wall;
  // with it on, the zone is the nearest hit. It is switched off again below.
  Physics::SetQueriesHitTriggers(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Zone");
  Physics::SetQueriesHitTriggers(false);
}

TEST_F(RaycastTest, MovedAndSwitchedOffCollidersAreSeenAtOnce) {
  RaycastHit hit;
  // The sphere spans z 4.5 to 5.5, which meets the near wall alone: the zone ends at 2.5 and the
  // far wall begins at 9.5.
  auto overlaps = Physics::OverlapSphere({0, 0, 5}, 0.5f);
  ASSERT_EQ(overlaps.size(), 1u);
  GameObject& wall = overlaps[0]->gameObject();
  // No step runs between this move and the ray, so the query itself has to notice it: the front
  // face is now at 7 - 0.5 = 6.5.
  wall.transform().SetPosition({0, 0, 7});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  wall.SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Far");
}

TEST_F(RaycastTest, BodiesAndTheirPartsMovedSinceTheStepAreSeenWhereTheyAreNow) {
  // The step comes first so that the moves below happen to a world that has already been synced
  // once.
  engine.Step(1.0 / 60.0);
  RaycastHit hit;
  body->transform().SetPosition({0, 0, 8});  // the body, and its part with it
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask(6)));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
  part->transform().SetLocalPosition({3, 0, 0});  // the part alone, out of the ray's way
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask(6)));
  // The part's place is the body's z of 8 plus its own local x of 3, so a sphere there finds it
  // although the ray along x = 0 misses.
  ASSERT_EQ(Physics::OverlapSphere({3, 0, 8}, 0.5f, LayerMask::GetMask(6)).size(), 1u);
  // The part is 2 wide and centred on x = 3, so it begins at 3 - 1 = 2.
  EXPECT_NEAR(part->GetComponent<Collider>()->bounds().min.x, 2, 0.01f);
}

// Once a step has synced the world, only what changes after it is looked at again: each change
// is seen by the next query and the next step, and a world where nothing moved lists nothing.
TEST_F(RaycastTest, ChangesAfterAStepAreSeenAndNothingElseIsLookedAt) {
  // One change to the scene, with the mask to look through and the hit expected afterwards.
  struct Change {
    const char* what;
    std::function<void()> apply;
    int mask;
    const char* hit;
    float distance;
  };
  // The rows build on one another and must keep their order. The far wall joins layer 6 in one
  // row, so when the next row moves the part aside, a ray on layer 6 runs on to that wall at 9.5.
  const std::vector<Change> changes = {
      {"nothing", [] {}, LayerMask::GetMask(3), "Near", 4.5f},
      {"a wall moved",
       [&] {
         nearWall->transform().SetPosition({0, 0, 7});
       },
       LayerMask::GetMask(3), "Near", 6.5f},
      {"a body moved, its part with it",
       [&] {
         body->transform().SetPosition({0, 0, 3});
       },
       LayerMask::GetMask(6), "Part", 2.5f},
      {"a layer changed", [&] { farWall->SetLayer(6); }, LayerMask::GetMask(4), nullptr, 0},
      {"a part moved aside",
       [&] {
         part->transform().SetLocalPosition({3, 0, 0});
       },
       LayerMask::GetMask(6), "Far", 9.5f},
      {"a wall switched off", [&] { nearWall->SetActive(false); }, LayerMask::GetMask(3), nullptr,
       0},
  };
  auto& world = *PhysicsWorld::Current();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Stepping the world directly syncs what the row before left behind, so the count below starts
    // from zero.
    world.OnFixedStep(0.02f);
    EXPECT_EQ(world.changedCount(), 0u) << "nothing moved since the step";
    change.apply();
    // Two leaves room for the row in which a body moves and takes its part along.
    EXPECT_LE(world.changedCount(), 2u);
    for (int pass = 0; pass < 2; ++pass) {  // before the next step, then after it
      RaycastHit hit;
      bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, change.mask);
      ASSERT_EQ(any, change.hit != nullptr);
      if (any) {
        EXPECT_EQ(hit.collider->name(), change.hit);
        EXPECT_NEAR(hit.distance, change.distance, 1e-3f);
      }
      // After the first pass this syncs the change, so the second pass asks the same question of a
      // stepped world and must get the same answer.
      world.OnFixedStep(0.02f);
    }
  }
}

// A look at the world between steps must not change what the steps do: the same pile of crates,
// pushed by a kinematic sweeper that moves twice a frame, ends bit for bit in the same place
// whether or not rays, overlaps and bounds are asked for in between.
TEST(PhysicsQueriesTest, QueriesBetweenStepsNeverChangeTheSimulation) {
  // Builds the whole scene anew in its own engine and returns the final positions, so the two runs
  // differ in nothing but the looking.
  auto run = [](bool looking) {
    Engine engine{QuietConfig()};
    for (int tile = 0; tile < 4; ++tile) Box("Floor", {0, -0.5f, tile * 5.f}, {20, 1, 5});
    std::vector<GameObject*> crates;
    // Crates start 1.05 apart in height and are 1 high, so there is a gap of 0.05 between
    // neighbours, and the lowest starts 0.1 above the floor.
    for (int i = 0; i < 8; ++i)
      crates.push_back(
          Box("Crate", {0.3f * (i % 3), 0.6f + 1.05f * i, 0.2f * i}, {1, 1, 1}, BodyKind::Dynamic));
    GameObject* sweeper = Box("Sweeper", {-4, 0.5f, 0}, {1, 1, 3}, BodyKind::Kinematic);
    // Asks by ray, by overlap and by bounds. The check for looking sits in here so that both runs
    // go through the same moves below.
    auto look = [&] {
      if (!looking) return;
      Vector3 at = sweeper->transform().position();
      Physics::Raycast({at.x - 3, 0.5f, 0}, {1, 0, 0}, 10);
      Physics::OverlapSphere(crates[2]->transform().position(), 0.8f);
      crates[0]->GetComponent<Collider>()->bounds();
    };
    for (int frame = 0; frame < 200; ++frame) {
      look();
      // A passing place that no step ever simulates: at frame 100 the sweeper goes to x = -1 and
      // then to x = 0 before the step. A look in between must not leave a trace of the first
      // place.
      sweeper->transform().SetPosition({-4 + frame * 0.03f, 0.5f, 0.4f});
      look();
      sweeper->transform().SetPosition({-4 + frame * 0.04f, 0.5f, 0});
      // A body added in mid-frame is looked at before any step has known it. This happens at
      // frames 5, 25 and so on up to 185, ten balls in all.
      if (frame % 20 == 5) {
        crates.push_back(Ball("Ball", {0.1f * frame, 4, 1}, 0.4f));
        look();
      }
      if (frame % 30 == 10) {
        // The index stays below 8, so a crate of the first pile is moved and never one of the
        // balls added later.
        crates[frame % 8]->transform().SetPosition({1, 3, 2});
        look();
        crates[frame % 8]->transform().SetPosition({1.2f, 3.5f, 2});
      }
      look();
      engine.Step(1.0 / 60.0);
    }
    std::vector<Vector3> where;
    for (GameObject* crate : crates) where.push_back(crate->transform().position());
    return where;
  };
  const std::vector<Vector3> unseen = run(false), seen = run(true);
  ASSERT_EQ(unseen.size(), seen.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("crate " + std::to_string(i));
    // Compared exactly and not with a tolerance, since the smallest drift would show that a query
    // had an effect.
    EXPECT_EQ(seen[i].x, unseen[i].x);
    EXPECT_EQ(seen[i].y, unseen[i].y);
    EXPECT_EQ(seen[i].z, unseen[i].z);
  }
}

TEST(PhysicsQueriesTest, OverlapSphereAndBounds) {
  Engine engine{QuietConfig()};
  GameObject* a = Box("A", {0, 0, 0}, {2, 2, 2}, BodyKind::None, false, 1);
  Box("B", {3, 0, 0}, {2, 2, 2}, BodyKind::None, false, 2);
  Box("C", {0, 0, 0}, {1, 1, 1}, BodyKind::None, true, 1);
  // The sphere spans x 0.5 to 2.5, so it meets A, which ends at 1, and B, which begins at 2. C is
  // a trigger and is not counted.
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1, LayerMask::GetMask(2)).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 1).empty());
  Bounds bounds = a->GetComponent<Collider>()->bounds();
  EXPECT_NEAR(bounds.min.x, -1, 0.01f);
  EXPECT_NEAR(bounds.max.y, 1, 0.01f);
  // Layers become bits: 1 << 0 plus 1 << 3 is 1 + 8 = 9.
  EXPECT_EQ(LayerMask::GetMask(0, 3), 9);
}

}  // namespace
}  // namespace sprint
