// The timed obstacles: the hammer's and the rock's schedules with their marker colours, the
// flame wall's fire and warning, the shattering tile's cycle, the bomb's fuse and blast, and a
// knock-out by each obstacle that has one.
#include <vector>

#include "TestNames.h"
#include "TimedProjectileFixture.h"
#include "content/obstacles/TimedObstacleModels.h"
#include "obstacles/Bomb.h"
#include "obstacles/FallingRock.h"
#include "obstacles/FlameWall.h"
#include "obstacles/Hammer.h"
#include "obstacles/ShatteringGround.h"
#include "physics/PhysicsFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace sprint {
namespace {

using test::ObstacleRaceTest;
using namespace timed_models;

// ---- hammer and rock: impacts and marker colours over seeded runs ----

struct MarkerCase {
  const char* name;
  bool isHammer;
  float startingTime;
  std::vector<float> impacts;               // seconds from the start, within the run
  std::vector<std::pair<float, bool>> red;  // (moment, marker is red)
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
  *os << c.name;
}

class MarkedStrikeScheduleTest : public ObstacleRaceTest,
                                 public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkedStrikeScheduleTest, ImpactsAndMarkerColoursFollowTheCycle) {
  const MarkerCase& c = GetParam();
  GameObject* root = c.isHammer ? BuildHammer(nullptr) : BuildFallingRock(nullptr);
  auto* strike = root->GetComponent<MarkedStrike>();
  strike->startingTime = c.startingTime;

  std::vector<float> impacts;
  std::vector<bool> redByFrame;
  bool wasPlaying = false;
  const int frames = 60 * 10;
  for (int frame = 1; frame <= frames; ++frame) {
    engine.Step();
    bool playing = strike->hitParticle->isPlaying();
    if (playing && !wasPlaying) impacts.push_back(static_cast<float>(frame) / 60);
    wasPlaying = playing;
    redByFrame.push_back(strike->hitLocationSprite->color == strike->redColor);
  }

  ASSERT_EQ(impacts.size(), c.impacts.size());
  for (size_t i = 0; i < impacts.size(); ++i)
    // Each new cycle starts from zero in the frame after the last one ended: a frame at most.
    EXPECT_NEAR(impacts[i], c.impacts[i], (2.5f + static_cast<float>(i)) / 60) << "impact " << i;
  for (auto [moment, red] : c.red)
    EXPECT_EQ(redByFrame[static_cast<size_t>(moment * 60) - 1], red) << "at " << moment << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, MarkedStrikeScheduleTest,
    ::testing::Values(
        // Red for the 2 s before each smash, white from the end of the impact to the cycle's end.
        MarkerCase{"HammerFromTheStart",
                   true,
                   0,
                   {2.0f, 6.5f},
                   {{0.05f, true},
                    {1.9f, true},
                    {2.3f, false},
                    {4.4f, false},
                    {4.6f, true},
                    {6.4f, true}}},
        // Phase 0.5 starts at 2.25 s into the cycle: white at once, first smash 4.25 s later.
        MarkerCase{"HammerHalfway",
                   true,
                   0.5f,
                   {4.25f, 8.75f},
                   {{0.05f, false}, {2.2f, false}, {2.3f, true}, {4.6f, false}}},
        // Lands 0.33 s into each 3 s cycle; red from 2.4 s until the next landing.
        MarkerCase{"RockFromTheStart",
                   false,
                   0,
                   {0.33f, 3.33f, 6.33f, 9.33f},
                   {{0.05f, true},
                    {0.6f, false},
                    {2.3f, false},
                    {2.5f, true},
                    {3.2f, true},
                    {3.6f, false}}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- knock-outs by the timed obstacles ----

TEST_F(ObstacleRaceTest, HammerAndRockKnockOutARacerOnTheirMarkButNotOneProtectedAfterRespawn) {
  auto* underHammer = StandingRacer(1, {0, 0, 10});
  auto* underRock = StandingRacer(2, {0, 0, 20});
  auto* protectedRacer = StandingRacer(3, {0, 0, 30});
  auto* beside = StandingRacer(4, {-2.6f, 0, 10});  // clear of the hammer's spot
  Place(BuildHammer(nullptr), {0, 0, 10});
  Place(BuildFallingRock(nullptr), {0, 0, 20});
  Place(BuildFallingRock(nullptr), {0, 0, 30});
  StartRace();

  RunSeconds(0.25f);
  protectedRacer->isCurrentlyInvincible = true;  // as in the 0.3 s after a respawn
  RunSeconds(0.3f);
  EXPECT_TRUE(underRock->HasLost()) << "the rock lands 0.33 s into its cycle";
  EXPECT_FALSE(protectedRacer->HasLost());
  EXPECT_FALSE(underHammer->HasLost()) << "the hammer is still raised";
  RunSeconds(1.8f);
  EXPECT_TRUE(underHammer->HasLost()) << "the smash lands 2 s into the cycle";
  EXPECT_FALSE(beside->HasLost());
  ASSERT_GE(recorder->lost.size(), 2u);
  for (const PlayerLostEvent& e : recorder->lost) EXPECT_FALSE(e.isByCounter);
}

// ---- flame wall ----

TEST_F(ObstacleRaceTest, FlameWallWarnsRacersInItsZoneASecondAheadAndReleasesThemWhenOut) {
  auto* waiting = StandingRacer(1, {0, 0, 8.5f});  // in the zone in front of the wall
  StartRace();
  auto* wall = Place(BuildFlameWall(nullptr), {0, 0, 10})->GetComponent<FlameWall>();
  RunSeconds(0.5f);
  ASSERT_EQ(wall->charactersInHazard.size(), 1u) << "the racer stands in the zone";
  EXPECT_FALSE(wall->playerShouldStop);
  EXPECT_FALSE(wall->flameCollider->isEnabled());

  RunSeconds(1.6f);  // 2.1 s: within the last second of the pause
  EXPECT_TRUE(wall->playerShouldStop);
  EXPECT_EQ(waiting->hazardsToStopFrom.size(), 1u);
  EXPECT_FALSE(wall->fireIsOn);
  RunSeconds(1.0f);  // 3.1 s: burning
  EXPECT_TRUE(wall->fireIsOn);
  EXPECT_TRUE(wall->flameCollider->isEnabled());
  EXPECT_EQ(waiting->hazardsToStopFrom.size(), 1u);

  float burnt = 0;
  while (wall->fireIsOn && burnt < 5) {
    engine.Step();
    burnt += 1.f / 60;
  }
  EXPECT_GT(burnt, 1.5f) << "the fire lasts one run of the flame effect";
  EXPECT_LT(burnt, 3.5f);
  EXPECT_FALSE(wall->playerShouldStop);
  EXPECT_TRUE(waiting->hazardsToStopFrom.empty()) << "told that it may go";
  EXPECT_FALSE(waiting->HasLost()) << "it waited in front of the fire";
}

TEST_F(ObstacleRaceTest, BurningFlameWallKnocksOutARacerInItUnlessItIsInvincible) {
  auto* inFire = StandingRacer(1, {-1.5f, 0, 10});
  auto* invincible = StandingRacer(2, {1.5f, 0, 10});
  StartRace();
  auto* wall = Place(BuildFlameWall(nullptr), {0, 0, 10})->GetComponent<FlameWall>();
  wall->timeBetweenTwoFlameWalls = 1.5f;
  invincible->isCurrentlyInvincible = true;
  RunSeconds(1.0f);
  EXPECT_FALSE(inFire->HasLost()) << "no fire yet";
  RunSeconds(1.0f);
  EXPECT_TRUE(wall->fireIsOn);
  EXPECT_TRUE(inFire->HasLost());
  EXPECT_FALSE(invincible->HasLost());
  EXPECT_EQ(invincible->GetComponent<Rigidbody>()->constraints(), Character::kRacingConstraints)
      << "the flame wall never takes control away itself";
}

// ---- shattering ground ----

TEST_F(ObstacleRaceTest, ShatteringTileShakesUntil2SAfterTheLastEntryThenDropsAndComesBack) {
  GameObject* root = Place(BuildShatteringGround(nullptr), {0, 0, 40});
  auto* tile = root->GetComponent<ShatteringGround>();
  Collider* stepper = test::Ball("Stepper", {0, 5, 80}, 0.5f, test::BodyKind::Dynamic, false)
                          ->GetComponent<Collider>();
  Collider* course = test::Box("Course", {0, 5, 90}, {1, 1, 1})->GetComponent<Collider>();
  engine.Step();
  const Vector3 rest = tile->startingPosition;
  const Vector3 topRest = tile->shatteredTop->localPosition();

  tile->OnTriggerEnter(*course);
  EXPECT_FALSE(tile->isShattering) << "the course itself never sets it off";
  for (int entry = 0; entry < 3; ++entry) {  // one after another, a second apart
    tile->OnTriggerEnter(*stepper);
    RunSeconds(1.0f);
    EXPECT_TRUE(tile->isShattering);
    EXPECT_FALSE(tile->isFalling);
  }
  EXPECT_GT(Vector3::Distance(tile->shatteredTop->localPosition(), topRest), 0.f) << "shakes";
  EXPECT_LE(Vector3::Distance(tile->shatteredTop->localPosition(), topRest),
            tile->magnitude * 1.5f);
  RunSeconds(1.05f);  // 2.05 s after the last entry
  EXPECT_TRUE(tile->isFalling);
  EXPECT_EQ(tile->shatteredTop->localPosition(), topRest);
  tile->OnTriggerEnter(*stepper);  // an entry while it falls changes nothing
  RunSeconds(0.9f);
  EXPECT_NEAR(root->transform().position().y, rest.y - 5.7f, 0.35f) << "6 units in 1 s";
  RunSeconds(0.5f);
  EXPECT_FALSE(tile->isFalling);
  EXPECT_FALSE(tile->isAscending);
  EXPECT_EQ(root->transform().position(), rest) << "back exactly where it rested";
  EXPECT_FALSE(tile->isShattering);
}

TEST_F(ObstacleRaceTest, RacerOnAShatteringTileFallsThroughTheGap) {
  GameObject* root = Place(BuildShatteringGround(nullptr), {0, 0.5f, 115});  // past the ground
  auto* racer = StandingRacer(1, {0, 0.6f, 115});
  StartRace();
  RunSeconds(0.5f);
  EXPECT_TRUE(root->GetComponent<ShatteringGround>()->isShattering) << "the racer stepped on it";
  RunSeconds(2.4f);  // 2 s of shaking, then 0.9 s of falling
  EXPECT_LT(racer->transform().position().y, -2.f);
}

// ---- bomb ----

struct FuseCase {
  int timeBeforeExplosion;
  int framesToBlast;  // after the touch
};
void PrintTo(const FuseCase& c, std::ostream* os) {
  *os << c.timeBeforeExplosion << " s";
}

class BombFuseTest : public ObstacleRaceTest, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(BombFuseTest, ExplodesWholeSecondsAfterTheFirstTouchAndOnlyOnce) {
  auto* bomb = Place(BuildBomb(nullptr), {1, 0, 30})->GetComponent<Bomb>();
  bomb->timeBeforeExplosion = GetParam().timeBeforeExplosion;
  Collider* toucher = test::Box("Toucher", {0, 5, 80}, {1, 1, 1})->GetComponent<Collider>();
  engine.Step();
  bomb->OnTriggerEnter(*toucher);
  int frames = 0;
  while (bomb->gameObject().activeSelf() && frames < 600) {
    engine.Step();
    ++frames;
    if (frames == 30) bomb->OnTriggerEnter(*toucher);  // a second touch restarts nothing
  }
  EXPECT_NEAR(frames, GetParam().framesToBlast, 2);
  EXPECT_EQ(LiveCount("BombExplosion"), 1);
  GameObject* blast = nullptr;
  for (auto& o : pool->pooledObjects)
    if (o->name() == "BombExplosion" && o->activeSelf()) blast = o.get();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), Vector3(1.25f, -0.4f, 30));
}

INSTANTIATE_TEST_SUITE_P(Fuses, BombFuseTest,
                         ::testing::Values(FuseCase{0, 0}, FuseCase{1, 60}, FuseCase{3, 180}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName(c.timeBeforeExplosion, "s");
                         });

TEST_F(ObstacleRaceTest, BombBlastKnocksOutRacersCloseToItAndThrowsThemAway) {
  auto* close = StandingRacer(1, {0.8f, 0, 30});
  auto* far = StandingRacer(2, {0, 0, 36});
  auto* bomb = Place(BuildBomb(nullptr), {0, 0, 30})->GetComponent<Bomb>();
  bomb->timeBeforeExplosion = 1;
  StartRace();
  RunSeconds(1.4f);  // the close racer touched it at the start
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  EXPECT_TRUE(close->HasLost());
  EXPECT_FALSE(far->HasLost());
  RunSeconds(2.0f);
  EXPECT_EQ(LiveCount("BombExplosion"), 0) << "the blast went back to the pool";
}

}  // namespace
}  // namespace sprint
