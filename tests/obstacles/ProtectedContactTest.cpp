// A racer that comes back from a knock-out into a danger is spared while its respawn protection
// lasts; if it is still in contact when the protection ends, it is knocked out then, instead of
// being carried along (a trunk rolling it backwards off the course) or left inside.
#include "TimedProjectileFixture.h"
#include "content/obstacles/ProjectileObstacleModels.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/VoidChecker.h"
#include "platform/physics/BoxCollider.h"

namespace sprint {
namespace {

using test::ObstacleRaceTest;
using namespace projectile_models;

constexpr float kRespawnZ = 30;

struct ProtectedContactCase {
  const char* name;
  // Puts the danger onto the racer, who has just come back at (0, 0, kRespawnZ).
  void (*place)();
};

void PrintTo(const ProtectedContactCase& c, std::ostream* os) {
  *os << c.name;
}

class ProtectedContactTest : public ObstacleRaceTest,
                             public ::testing::WithParamInterface<ProtectedContactCase> {};

TEST_P(ProtectedContactTest, KnocksOutWhenTheProtectionEndsInContact) {
  auto* racer = StandingRacer(1, {0, 0, 10});
  StartRace();
  racer->ChangeRespawn(kRespawnZ);
  racer->OnDying();
  for (int frame = 0; racer->HasLost() && frame < 2 * 60; ++frame) engine.Step();
  ASSERT_FALSE(racer->HasLost()) << "back at its checkpoint";
  ASSERT_TRUE(racer->IsInvincible());
  GetParam().place();

  RunSeconds(0.2f);
  EXPECT_FALSE(racer->HasLost()) << "spared while protected";
  RunSeconds(0.2f);  // the protection (0.3 s) is over
  EXPECT_TRUE(racer->HasLost()) << "still in contact when the protection ended";
  EXPECT_GT(racer->transform().position().z, kRespawnZ - 2.5f) << "not carried far";
  engine.RunFrames(2);
  ASSERT_EQ(recorder->lost.size(), 2u);
  EXPECT_FALSE(recorder->lost[1].isByCounter);
}

INSTANTIATE_TEST_SUITE_P(
    Dangers, ProtectedContactTest,
    ::testing::Values(
        ProtectedContactCase{"trunk_rolling_into_it",
                             [] {
                               GameObject* trunk = BuildRollingTrunk(nullptr);
                               trunk->transform().SetPosition({0, 0.45f, kRespawnZ + 0.85f});
                             }},
        ProtectedContactCase{"void_zone_around_it",
                             [] {
                               GameObject* zone = GameObject::Create("Void");
                               zone->transform().SetPosition({0, 1, kRespawnZ});
                               auto* box = zone->AddComponent<BoxCollider>();
                               box->SetTrigger(true);
                               box->SetSize({4, 2, 4});
                               zone->AddComponent<VoidChecker>();
                             }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ObstacleRaceTest, TrunkStuckAgainstAWallGoesBackAfter30SecondsOfRollingNotCountingLooks) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 5});
  wall->AddComponent<BoxCollider>()->SetSize({8, 2, 1});
  GameObject* trunk = BuildRollingTrunk(nullptr);
  trunk->transform().SetPosition({0, 0.45f, 8});
  auto* rolling = trunk->GetComponent<RollingTrunk>();
  ASSERT_EQ(rolling->maxRollingTime, 30);
  RunSeconds(10);
  EXPECT_LT(trunk->transform().position().z, 6.1f) << "against the wall";
  WatcherTurns(true);
  RunSeconds(5);  // hanging still: not rolling time
  WatcherTurns(false);
  RunSeconds(19.5f);
  EXPECT_TRUE(trunk->activeSelf()) << "29.5 s of rolling";
  RunSeconds(1);
  EXPECT_FALSE(trunk->activeSelf()) << "switched off after 30 s of rolling";
}

}  // namespace
}  // namespace sprint
