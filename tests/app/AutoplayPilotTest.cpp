// The pilot's look ahead: only the solid parts of obstacles in the racer's lane just ahead make
// it wait.
#include "app/AutoplayPilot.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "obstacles/Hazard.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint::test {
namespace {

TEST(AutoplayPilotTest, WaitsOnlyForSolidObstaclePartsInTheLaneAhead) {
  Engine engine(QuietConfig());
  struct Case {
    const char* what;
    Vector3 at;
    bool hazard;
    bool trigger;
    bool blocks;
  };
  const Case cases[] = {
      {"an obstacle's part 2 units ahead", {0, 1, 2}, true, false, true},
      {"the same part behind the racer", {0, 1, -2}, true, false, false},
      {"a part in the next lane", {1.6f, 1, 2}, true, false, false},
      {"a part far ahead", {0, 1, 6}, true, false, false},
      {"a danger zone (a trigger)", {0, 1, 2}, true, true, false},
      {"a wall, not an obstacle", {0, 1, 2}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = GameObject::Create("Obstacle");
    if (c.hazard) root->AddComponent<Hazard>();
    GameObject* part = GameObject::Create("Part", &root->transform());
    part->transform().SetPosition(c.at);
    auto* box = part->AddComponent<BoxCollider>();
    box->SetSize({0.6f, 0.6f, 0.6f});
    box->SetTrigger(c.trigger);
    engine.Step();
    EXPECT_EQ(AutoplayPilot::ObstacleAhead({0, 0, 0}), c.blocks);
    Destroy(root);
    engine.Step();
  }
}

TEST(AutoplayPilotTest, SeesAHoleInTheTrackAheadAndSteersToAClearLane) {
  Engine engine(QuietConfig());
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.3f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({6, 0.6f, 4});
  GameObject* obstacle = GameObject::Create("Obstacle");
  obstacle->AddComponent<Hazard>();
  obstacle->transform().SetPosition({-0.7f, 1, 2});
  obstacle->AddComponent<BoxCollider>()->SetSize({2.0f, 0.6f, 0.6f});
  engine.Step();
  EXPECT_TRUE(AutoplayPilot::GroundAhead({0, 0, 0}));
  EXPECT_FALSE(AutoplayPilot::GroundAhead({0, 0, 2.5f}));  // the floor ends at z 2
  // Blocked at x 0 by a part from x -1.7 to 0.3. The lane at 0.9 is clear, but the way across
  // is not; the edge is.
  EXPECT_FALSE(AutoplayPilot::LaneClear({0, 0, 0}));
  EXPECT_FLOAT_EQ(AutoplayPilot::DodgeTarget({0, 0, 0}), 1.75f);
}

}  // namespace
}  // namespace sprint::test
