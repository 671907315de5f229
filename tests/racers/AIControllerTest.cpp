/*
 * Checks how an AI racer switches between moving and stopping, and how one that has fallen far
 * behind is brought forward. The first two tests disable the component and set its fields by hand,
 * so each call sees exactly the state of its row. The later ones mostly let the race run and watch
 * how turns of the watcher, zones and distance change the racer. Moving events travel over the
 * bus, so the recorder is read only after an engine step.
 */
#include "racers/AIController.h"

#include <optional>

#include "RacerFixture.h"

namespace sprint {
namespace {

using test::RacerTest;

// The first four flags are the state before one update. An empty expectEvent means that no event
// may be sent; otherwise it is the running flag the event must carry.
struct AiMovingRow {
  bool wasMoving, pushed, jumping, moved;
  bool expectMoving;
  std::optional<bool> expectEvent;
};

TEST_F(RacerTest, AiMovingStateFollowsItsTable) {
  auto* ai = MakeRacer<AIController>(1, {0, 0, 10});
  // Keeps a random decision from falling due during the updates below.
  ai->timeBeforeStateSwitching = 1e9f;
  StartRace();
  // With the component disabled, the direct Update call is the only one, and the step after it
  // just delivers the events.
  ai->SetEnabled(false);
  // The rows follow one rule: a racer is moving when it is not jumping and is either pushed or has
  // changed position. An event goes out only when the flag changes, so the first row, moving
  // before and after, sends none.
  const AiMovingRow rows[] = {
      {true, true, false, false, true, std::nullopt},
      {true, false, true, true, false, false},
      {true, false, false, false, false, false},
      {true, false, false, true, true, std::nullopt},
      {false, true, true, true, false, std::nullopt},  // a launch never counts
      {false, true, false, false, true, true},
      {false, false, false, true, true, true},
      {false, false, false, false, false, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "was " << row.wasMoving << " pushed " << row.pushed
                                    << " jumping " << row.jumping << " moved " << row.moved);
    Vector3 start{0, 0, 10};
    ai->transform().SetPosition(start);
    ai->currentState = AIState::Stopping;
    ai->isMoving = row.wasMoving;
    ai->isPushed = row.pushed;
    ai->currentSpeedBoostTime = 0;
    ai->isJumping = row.jumping;
    // A glide that starts and ends at the same place and lasts 100 seconds neither shifts the
    // racer nor finishes during the row.
    ai->jumpStartZ = ai->jumpDestinationZ = start.z;
    ai->jumpDuration = 100;
    // Movement is judged against the last position, so placing that 0.05 behind stands for a racer
    // that has moved.
    ai->lastPosition = row.moved ? start - Vector3{0, 0, 0.05f} : start;
    recorder->moving.clear();

    ai->Update();
    engine.Step();
    EXPECT_EQ(ai->isMoving, row.expectMoving);
    if (row.expectEvent) {
      ASSERT_EQ(recorder->moving.size(), 1u);
      EXPECT_EQ(recorder->moving[0].isRunning, *row.expectEvent);
      EXPECT_EQ(recorder->moving[0].playerId, 1);
    } else {
      EXPECT_TRUE(recorder->moving.empty());
    }
  }
}

TEST_F(RacerTest, AiDecisionsFollowTheirOdds) {
  auto* ai = MakeRacer<AIController>(1, {0, 0, 10});
  StartRace();
  ai->SetEnabled(false);
  // Zones are only counted, never used: any distinct addresses serve.
  static char zoneA, zoneB;
  Hazard* stopZone = reinterpret_cast<Hazard*>(&zoneA);
  Hazard* runZone = reinterpret_cast<Hazard*>(&zoneB);
  struct Row {
    bool looking, inStop, inRun;
    double movingShare;
  };
  // A stop zone outweighs a run zone: with both, the shares equal those of the stop zone alone, 0
  // under the watcher's look and 0.4 otherwise. A run zone alone raises the share under the look
  // from 0.45 to 0.5, but lowers it from 1 to 0.95 without it.
  const Row rows[] = {
      {true, true, false, 0},     {true, true, true, 0},      {true, false, false, 9 / 20.0},
      {true, false, true, 0.5},   {false, true, false, 0.4},  {false, true, true, 0.4},
      {false, false, true, 0.95}, {false, false, false, 1.0},
  };
  // With 20000 draws the share has a standard deviation of at most sqrt(0.25 / 20000), about
  // 0.0035, so the tolerance of 0.01 is nearly three deviations wide.
  constexpr int kDraws = 20000;
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "looking " << row.looking << " stop zone " << row.inStop
                                    << " run zone " << row.inRun);
    ai->counterIsCheckingPlayers = row.looking;
    ai->hazardsToStopFrom.assign(row.inStop ? 1 : 0, stopZone);
    ai->hazardsToRunFrom.assign(row.inRun ? 1 : 0, runZone);
    int moving = 0;
    for (int i = 0; i < kDraws; ++i) {
      // A value other than 0 shows that each decision restarts the timer.
      ai->currentTimeBeforeStateSwitching = 3;
      ai->SelectNewState();
      EXPECT_EQ(ai->currentTimeBeforeStateSwitching, 0);
      moving += ai->currentState == AIState::Moving ? 1 : 0;
    }
    EXPECT_NEAR(moving / double(kDraws), row.movingShare, 0.01);
  }
}

TEST_F(RacerTest, AiRunsAfterTheStartAndStopsWithinASecondOfTheWatcherTurning) {
  auto* ai = MakeRacer<AIController>(1, {0, 0, 10});
  StartRace();
  engine.RunFrames(2);
  EXPECT_EQ(ai->currentState, AIState::Moving);
  bus->QueueEvent(CounterIsTurningEvent(true));
  // The reaction may take up to a second, so the state is read just after that. Turning away again
  // takes effect within three frames.
  RunSeconds(1.05f);
  EXPECT_EQ(ai->currentState, AIState::Stopping);
  EXPECT_TRUE(ai->counterIsCheckingPlayers);
  bus->QueueEvent(CounterIsTurningEvent(false));
  engine.RunFrames(3);
  EXPECT_EQ(ai->currentState, AIState::Moving);
}

TEST_F(RacerTest, ZoneChangesDecideAtOnceAndActivationForgetsZones) {
  auto* ai = MakeRacer<AIController>(1, {0, 0, 10});
  StartRace();
  static char zone;
  Hazard* water = reinterpret_cast<Hazard*>(&zone);
  // Under the watcher's look a stop zone leaves no chance of moving, so the result below is
  // certain despite the random draw.
  ai->counterIsCheckingPlayers = true;
  ai->AddHazardToStopFrom(water);
  EXPECT_EQ(ai->currentState, AIState::Stopping);
  ai->RevoveHazardToStopFrom(water);
  ai->RevoveHazardToStopFrom(water);  // not in the list any more: unchanged
  EXPECT_TRUE(ai->hazardsToStopFrom.empty());
  ai->AddHazardToRunFrom(water);
  // Stops further decisions, so that only the knock-out and the return to the race act on the zone
  // list.
  ai->usingAI = false;
  ai->OnDying();
  RunSeconds(1.1f);
  EXPECT_TRUE(ai->hazardsToRunFrom.empty());
}

class TeleportTest : public RacerTest {
 protected:
  TeleportTest() : RacerTest("ai_teleport") {}
};

// The player stands at 30, so one racer is 11 units behind and the other 9. The far one stays put
// for 1.9 seconds and has jumped by 2.5, with only its z changed; the near one is still in place
// after 12.5.
TEST_F(TeleportTest, FarBehindAiCatchesUpButNineUnitsBehindNeverDoes) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 30});
  auto* far = MakeRacer<AIController>(1, {1, 0, 19});
  auto* near = MakeRacer<AIController>(2, {-1, 0, 21});
  for (auto* ai : {far, near}) {
    ai->maxMoveSpeed = 0;  // stands where it is, decisions or not
    ai->InitAIController(nullptr, &player->transform());
  }
  StartRace();
  RunSeconds(1.9f);
  EXPECT_NEAR(far->transform().position().z, 19, 0.01f);
  RunSeconds(0.6f);
  EXPECT_NEAR(far->transform().position().z, 30 - AIController::kTeleportGap, 0.01f);
  EXPECT_NEAR(far->transform().position().x, 1, 0.01f);
  RunSeconds(10);
  EXPECT_NEAR(near->transform().position().z, 21, 0.01f);
}

}  // namespace
}  // namespace sprint
