#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace sprint {
namespace {

using namespace test;

// Along +z from the origin: a trigger at 2 (layer 3), walls at 5 (layer 3) and 10 (layer 4),
// and a body whose child collider on layer 6 stands at 15.
class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Box("Zone", {0, 0, 2}, {2, 2, 1}, BodyKind::None, true, 3);
    Box("Near", {0, 0, 5}, {2, 2, 1}, BodyKind::None, false, 3);
    Box("Far", {0, 0, 10}, {2, 2, 1}, BodyKind::None, false, 4);
    body = GameObject::Create("Body");
    body->transform().SetPosition({0, 0, 15});
    body->AddComponent<Rigidbody>()->SetKinematic(true);
    part = Box("Part", {0, 0, 15}, {2, 2, 1}, BodyKind::None, false, 6, &body->transform());
  }
  Engine engine{QuietConfig()};
  GameObject* body = nullptr;
  GameObject* part = nullptr;
};

struct RayCase {
  const char* name;
  float maxDistance;
  int mask;
  const char* expectedHit;  // null: no hit
  float expectedDistance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, HitsOnlyMaskedLayersWithinReach) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask), any);
  if (!c.expectedHit) {
    EXPECT_FALSE(any);
    return;
  }
  ASSERT_TRUE(any);
  EXPECT_EQ(hit.collider->name(), c.expectedHit);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f);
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
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit, 100, LayerMask::GetMask(6)));
  EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform, &body->transform());

  Physics::SetQueriesHitTriggers(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Zone");
  Physics::SetQueriesHitTriggers(false);
}

TEST_F(RaycastTest, MovedAndSwitchedOffCollidersAreSeenAtOnce) {
  RaycastHit hit;
  auto overlaps = Physics::OverlapSphere({0, 0, 5}, 0.5f);
  ASSERT_EQ(overlaps.size(), 1u);
  GameObject& wall = overlaps[0]->gameObject();
  wall.transform().SetPosition({0, 0, 7});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  wall.SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Far");
}

TEST(PhysicsQueriesTest, OverlapSphereAndBounds) {
  Engine engine{QuietConfig()};
  GameObject* a = Box("A", {0, 0, 0}, {2, 2, 2}, BodyKind::None, false, 1);
  Box("B", {3, 0, 0}, {2, 2, 2}, BodyKind::None, false, 2);
  Box("C", {0, 0, 0}, {1, 1, 1}, BodyKind::None, true, 1);
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1, LayerMask::GetMask(2)).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 1).empty());
  Bounds bounds = a->GetComponent<Collider>()->bounds();
  EXPECT_NEAR(bounds.min.x, -1, 0.01f);
  EXPECT_NEAR(bounds.max.y, 1, 0.01f);
  EXPECT_EQ(LayerMask::GetMask(0, 3), 9);
}

}  // namespace
}  // namespace sprint
