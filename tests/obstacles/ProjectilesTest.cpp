// The projectile obstacles and spawners: canon directions and shots, pooled balls, trunks and
// dice returned and reused over long runs, trunks frozen while the watcher looks, the pipe's
// slide and shots, the beach ball's crossing and danger line, and a knock-out by each projectile.
#include <algorithm>
#include <map>

#include "TestNames.h"
#include "TimedProjectileFixture.h"
#include "content/obstacles/ProjectileObstacleModels.h"
#include "obstacles/Canon.h"
#include "obstacles/CanonBall.h"
#include "obstacles/Dice.h"
#include "obstacles/GiantBeachBall.h"
#include "obstacles/MovingPipe.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/RollingTrunkSpawner.h"

namespace sprint {
namespace {

using test::ObstacleRaceTest;
using namespace projectile_models;

// Scans the pool in its own order and skips empty slots. The pointers are borrowed and the list is
// a snapshot: a listed object can be switched off or reused later, which the dice test relies on
// when it measures the same holders again.
std::vector<GameObject*> Live(Pool& pool, const std::string& kind) {
  std::vector<GameObject*> out;
  for (auto& o : pool.pooledObjects)
    if (o && o->name() == kind && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// ---- canon ----

struct CanonCase {
  float yaw;
  float expectedX;  // sign of the flight along x
};

// gtest finds this by name and prints the yaw for a failing case instead of the struct's raw
// bytes.
void PrintTo(const CanonCase& c, std::ostream* os) {
  *os << "yaw " << c.yaw;
}

class CanonDirectionTest : public ObstacleRaceTest,
                           public ::testing::WithParamInterface<CanonCase> {};

TEST_P(CanonDirectionTest, FiresInItsFirstFrameWhenThePhaseIsAFullPeriodAcrossTheLanes) {
  auto* canon = Place(BuildCanon(nullptr), {0, 0, 50}, GetParam().yaw)->GetComponent<Canon>();
  // With the phase equal to the period, the first shot is due in the very first frame. Both values
  // must be set before the first step, which already fires.
  canon->fireRate = 2;
  canon->startingT = 2;
  engine.Step();
  auto balls = Live(*pool, "CanonBall");
  ASSERT_EQ(balls.size(), 1u);
  auto* ball = balls[0]->GetComponent<CanonBall>();
  // Exact equality holds only if the direction is snapped to the x axis: a flight simply rotated
  // by 0.01 degrees would carry a small z part.
  EXPECT_EQ(ball->direction, Vector3(GetParam().expectedX, 0, 0));
  // One frame of flight at 5 units a second is about 0.08, so 0.2 still shows that the ball
  // started at the fire point.
  EXPECT_LT(Vector3::Distance(balls[0]->transform().position(), canon->firePoint->position()),
            0.2f);
  engine.RunFrames(30);
  EXPECT_NEAR(ball->ownRigidbody->velocity().x, 5 * GetParam().expectedX, 1e-3f);
  EXPECT_EQ(Live(*pool, "CanonBall").size(), 1u) << "the next shot is 2 s away";
}

// Yaw 0.01 expects the same side as 180, so just the unturned canon fires towards negative x.
INSTANTIATE_TEST_SUITE_P(Yaws, CanonDirectionTest,
                         ::testing::Values(CanonCase{0, -1}, CanonCase{180, 1},
                                           CanonCase{0.01f, 1}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName("yaw", c.yaw);
                         });

TEST_F(ObstacleRaceTest, CanonBallsGoBackToThePoolAndAreReusedOverALongRun) {
  auto* canon = Place(BuildCanon(nullptr), {3.6f, 0, 50})->GetComponent<Canon>();
  canon->fireRate = 1;
  int mostLive = 0;
  for (int second = 0; second < 90; ++second) {
    RunSeconds(1);
    mostLive = std::max(mostLive, LiveCount("CanonBall"));
  }
  // One ball a second, each flying 5 s: at most six in the air, and the pool never grows past
  // that however long the race.
  EXPECT_LE(mostLive, 6);
  // The lower bound keeps the test from passing with a canon that hardly fires: one shot a second
  // times 5 s of flight is five balls.
  EXPECT_GE(mostLive, 5);
  EXPECT_LE(PooledCount("CanonBall"), 6);
}

// ---- rolling trunks ----

TEST_F(ObstacleRaceTest, TrunksHangStillWhileTheWatcherLooksAndGoOnWhenItTurnsBack) {
  auto* spawner = Place(BuildRollingTrunkSpawner(nullptr), {0, 0, 60})
                      ->GetComponentInChildren<RollingTrunkSpawner>();
  spawner->fireRate = 2;
  RunSeconds(2.5f);  // one trunk rolling, the second still dropping
  ASSERT_EQ(LiveCount("RollingTrunk"), 2);
  WatcherTurns(true);
  engine.RunFrames(2);  // delivered on the next frame, acted on in the next physics step

  std::map<GameObject*, Vector3> held;
  // A height of 1.5 separates a trunk still dropping from one on the ground. Both kinds must be
  // present, or the freeze would be checked for one motion only.
  bool midAir = false, rolling = false;
  for (GameObject* trunk : Live(*pool, "RollingTrunk")) {
    // Recorded after the two frames above, so the movement before the freeze takes hold is not
    // counted as drift.
    held[trunk] = trunk->transform().position();
    (trunk->transform().position().y > 1.5f ? midAir : rolling) = true;
  }
  ASSERT_TRUE(midAir && rolling);
  const float timer = spawner->currentT;
  RunSeconds(3);
  EXPECT_EQ(LiveCount("RollingTrunk"), 2) << "no trunk spawns while the watcher looks";
  for (auto [trunk, at] : held)
    EXPECT_LT(Vector3::Distance(trunk->transform().position(), at), 1e-3f) << "frozen";
  EXPECT_FLOAT_EQ(spawner->currentT, timer) << "the spawner's timer pauses";

  WatcherTurns(false);
  RunSeconds(1);
  for (auto [trunk, at] : held)
    EXPECT_GT(Vector3::Distance(trunk->transform().position(), at), 0.5f) << "moving again";
  EXPECT_EQ(LiveCount("RollingTrunk"), 2);
  // Together with the second above, the spawner has run 2.8 s minus the held timer since the
  // release. A timer held at 0.5 would thus reach 2.8 in all: past the 2 s period but short of the
  // 4 s that a second new trunk would need.
  RunSeconds(1.6f - timer + 0.2f);  // the timer went on from where it stopped
  EXPECT_EQ(LiveCount("RollingTrunk"), 3);
}

TEST_F(ObstacleRaceTest, TrunksThatRollOffTheCourseAreSwitchedOffAndReused) {
  auto* spawner = Place(BuildRollingTrunkSpawner(nullptr), {0, 0, 10})
                      ->GetComponentInChildren<RollingTrunkSpawner>();
  spawner->fireRate = 2;
  // Thirty seconds is several times a trunk's life on the course, so the pool has reached its
  // working size before it is measured.
  RunSeconds(30);
  const int madeAfterWarmUp = PooledCount("RollingTrunk");
  int mostLive = 0;
  for (int second = 0; second < 60; ++second) {
    RunSeconds(1);
    mostLive = std::max(mostLive, LiveCount("RollingTrunk"));
    for (GameObject* trunk : Live(*pool, "RollingTrunk"))
      EXPECT_GT(trunk->transform().position().y, RollingTrunk::kFallenHeight - 1);
  }
  // From z 10 to the ground's end at -10 takes 5 s at 4 units a second: three or four trunks
  // are out at once, and the pool stops growing.
  EXPECT_LE(mostLive, 4);
  // The minute brings about 30 more spawns at one every 2 s, so an unchanged count means that they
  // were all served by reused trunks.
  EXPECT_EQ(PooledCount("RollingTrunk"), madeAfterWarmUp);
  EXPECT_LE(madeAfterWarmUp, 6);
}

// ---- moving pipe and dice ----

TEST_F(ObstacleRaceTest, PipeSlidesItsRangeAndBackThenStopsASecondForEachDice) {
  GameObject* right = Place(BuildMovingPipe(nullptr), {3.6f, 0, 50});
  GameObject* left = Place(BuildMovingPipe(nullptr), {-3.6f, 0, 70}, 180);
  auto* pipe = right->GetComponent<MovingPipe>();
  pipe->range = 3;
  pipe->fireRate = 4;
  left->GetComponent<MovingPipe>()->fireRate = 4;

  // The range of 3 is covered in 0.6 s, so z goes from 50 to 53 and is back at 50 after 1.2 s.
  RunSeconds(0.6f);
  EXPECT_NEAR(right->transform().position().z, 53, 0.1f);
  RunSeconds(0.6f);
  EXPECT_NEAR(right->transform().position().z, 50, 0.1f) << "there and back in 1.2 s";
  // This brings the clock to 3.05 s, just after the shot at 4 - 1 = 3 s.
  RunSeconds(1.85f);  // the first shot comes fireRate - 1 s after the start
  EXPECT_FALSE(pipe->canMove);
  const float stoppedAt = right->transform().position().z;
  RunSeconds(0.6f);
  EXPECT_EQ(right->transform().position().z, stoppedAt) << "stands still while it fires";
  auto dice = Live(*pool, "ProjectedDice");
  ASSERT_EQ(dice.size(), 2u);
  // Without a parent, a holder is not dragged along when its pipe starts sliding again.
  for (GameObject* holder : dice) EXPECT_EQ(holder->transform().parent(), nullptr);
  // The clock is now at 4.25 s, past the end of the one-second stop that began at 3 s.
  RunSeconds(0.6f);
  EXPECT_TRUE(pipe->canMove);

  std::map<bool, float> travel;  // by the pipe's side: + for the right one
  for (GameObject* holder : dice) {
    // The holder marks where the dice was fired and the cube rolls away from it, so the difference
    // in x is the signed distance rolled.
    Transform* cube = holder->transform().GetChild(0);
    travel[holder->transform().position().x > 0] =
        cube->position().x - holder->transform().position().x;
  }
  EXPECT_LT(travel[true], -1.5f) << "a pipe at yaw 0 rolls its dice to the left";
  EXPECT_GT(travel[false], 1.5f) << "a turned pipe rolls its dice to the right";
  // At 6.45 s the first holders are back (3 + 2.83 = 5.83 s) and the next shots, due at 7 s, have
  // not come. The following 2.5 s end at 8.95 s, while the second pair is still out.
  RunSeconds(2.2f);
  EXPECT_EQ(LiveCount("ProjectedDice"), 0) << "holders go back 2.83 s after the shot";
  RunSeconds(2.5f);
  EXPECT_EQ(LiveCount("ProjectedDice"), 2) << "and are reused by the next shots";
  EXPECT_EQ(PooledCount("ProjectedDice"), 2);
}

// ---- beach ball ----

TEST_F(ObstacleRaceTest, BeachBallRollsBetweenTheEdgesOverItsDangerLine) {
  GameObject* root = Place(BuildGiantBeachBall(nullptr), {0, 0, 40});
  auto* ball = root->GetComponentInChildren<GiantBeachBall>();
  // Both start outside the ball's path on the wrong side, so the first frame replaces them.
  float lowest = 10, highest = -10;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    engine.Step();
    float x = ball->transform().position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(lowest, -1.75f, 0.05f);
  EXPECT_NEAR(highest, 1.75f, 0.05f);
  ASSERT_NE(ball->dangerLine(), nullptr);
  EXPECT_TRUE(ball->dangerLine()->activeInHierarchy());
  // The line stays at the centre of the obstacle while the ball moves, hence the exact comparison.
  EXPECT_EQ(ball->dangerLine()->transform().position(), Vector3(0, 0, 40));
  EXPECT_EQ(LiveCount("DangerLine"), 1);
}

// ---- knock-outs by the projectiles ----

TEST_F(ObstacleRaceTest, ProjectilesKnockOutWithTheirPushes) {
  auto* byBall = StandingRacer(1, {0, 0, 10});
  auto* byTrunk = StandingRacer(2, {0, 0, 20});
  auto* byDice = StandingRacer(3, {0, 0, 30});
  auto* byBeachBall = StandingRacer(4, {0, 0, 40});
  StartRace();

  // The contacts are handed straight to the handlers, so the outcome does not depend on a
  // projectile really reaching its racer.
  auto* ball = BuildCanonBall(nullptr)->GetComponent<CanonBall>();
  // The direction has to be set before the contact, because the push follows it.
  ball->Init({-1, 0, 0});
  ball->OnCollisionEnter(ContactFrom(byBall, {0.3f, 0.8f, 10}));

  auto* trunk = BuildRollingTrunk(nullptr)->GetComponent<RollingTrunk>();
  trunk->velocity = {0, 0, -6};
  trunk->OnCollisionEnter(ContactFrom(byTrunk, {0, 0.5f, 20.3f}));

  GameObject* holder = Place(BuildProjectedDice(nullptr), {-1, 0, 30});
  auto* dice = holder->GetComponentInChildren<Dice>();
  // The contact is at x -0.3 and the holder at -1, so the push away from the dice points to
  // positive x.
  dice->OnCollisionEnter(ContactFrom(byDice, {-0.3f, 0.45f, 30}));  // on the dice's +x side

  auto* beachBall = BuildGiantBeachBall(nullptr)->GetComponentInChildren<GiantBeachBall>();
  beachBall->OnCollisionEnter(ContactFrom(byBeachBall, {0, 1, 40}));

  for (Character* racer : std::vector<Character*>{byBall, byTrunk, byDice, byBeachBall})
    EXPECT_TRUE(racer->HasLost()) << racer->gameObject().name();
  ASSERT_EQ(recorder->lost.size(), 0u) << "queued: heard on the next frame";
  // These frames deliver the queued events and let the pushes show up as velocities, which are
  // therefore read afterwards.
  engine.RunFrames(3);
  EXPECT_EQ(recorder->lost.size(), 4u);
  Vector3 ballPush = byBall->GetComponent<Rigidbody>()->velocity();
  Vector3 trunkPush = byTrunk->GetComponent<Rigidbody>()->velocity();
  Vector3 dicePush = byDice->GetComponent<Rigidbody>()->velocity();
  Vector3 stillPush = byBeachBall->GetComponent<Rigidbody>()->velocity();
  EXPECT_LT(ballPush.x, -3) << "along the flight";
  EXPECT_LT(trunkPush.z, -3) << "along the roll: (0, 0, -6) pushes with (0, 0, -250)";
  EXPECT_NEAR(trunkPush.x, 0, 0.1f);
  EXPECT_GT(dicePush.x, 3) << "away from the dice";
  EXPECT_NEAR(stillPush.x, 0, 0.1f) << "the beach ball knocks out without a push";
  EXPECT_NEAR(stillPush.z, 0, 0.1f);
}

TEST_F(ObstacleRaceTest, GuardsSpareProtectedRacersAndRacersThatCannotMove) {
  auto* justBack = StandingRacer(1, {0, 0, 10});
  auto* finished = StandingRacer(2, {0, 0, 20});
  StartRace();
  // Each racer gets one flag, and apart from it stands in a contact like those that knock racers
  // out in the test above.
  justBack->isCurrentlyInvincible = true;  // the 0.3 s after a respawn
  finished->canMove = false;               // crossed the line

  auto* ball = BuildCanonBall(nullptr)->GetComponent<CanonBall>();
  ball->Init({1, 0, 0});
  ball->OnCollisionEnter(ContactFrom(justBack, {0, 0.8f, 10}));
  auto* beachBall = BuildGiantBeachBall(nullptr)->GetComponentInChildren<GiantBeachBall>();
  beachBall->OnCollisionEnter(ContactFrom(finished, {0, 1, 20}));
  // No frame has to run first: a knock-out would set this state during the contact call, and only
  // its event is queued.
  EXPECT_FALSE(justBack->HasLost());
  EXPECT_FALSE(finished->HasLost());
}

}  // namespace
}  // namespace sprint
