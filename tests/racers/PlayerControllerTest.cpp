#include "racers/PlayerController.h"

#include <optional>

#include "RacerFixture.h"

namespace sprint {
namespace {

using test::RacerTest;

struct PlayerMovingRow {
  bool wasMoving, pushed, held, jumping, carried;
  bool expectMoving;
  std::optional<bool> expectEvent;  // the MovingPlayerEvent raised, if any
};

TEST_F(RacerTest, PlayerMovingStateFollowsItsTable) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  player->SetEnabled(false);  // the test runs its frame step by hand
  const PlayerMovingRow rows[] = {
      {true, true, false, false, false, true, true},  // boosted: raised again every frame
      {true, false, true, false, false, true, std::nullopt},
      {true, false, true, true, false, false, false},  // launched while holding
      {true, false, false, false, true, false, false},  // released, even if carried
      {false, true, false, false, false, true, true},
      {false, false, true, true, true, false, std::nullopt},
      {false, false, true, false, false, true, true},  // the first frame held counts
      {false, false, false, false, true, true, true},  // carried by something else
      {false, false, false, false, false, false, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "was " << row.wasMoving << " pushed " << row.pushed
                                    << " held " << row.held << " jumping " << row.jumping
                                    << " carried " << row.carried);
    Vector3 start{0, 0, 10};
    player->transform().SetPosition(start);
    player->isMoving = row.wasMoving;
    player->isPushed = row.pushed;
    player->currentSpeedBoostTime = 0;
    player->screenIsTouched = row.held;
    player->isJumping = row.jumping;
    player->jumpStartZ = player->jumpDestinationZ = start.z;
    player->jumpDuration = 100;
    player->lastPosition = row.carried ? start - Vector3{0, 0, 0.05f} : start;
    recorder->moving.clear();

    player->Update();
    engine.Step();
    EXPECT_EQ(player->isMoving, row.expectMoving);
    if (row.expectEvent) {
      ASSERT_EQ(recorder->moving.size(), 1u);
      EXPECT_EQ(recorder->moving[0].isRunning, *row.expectEvent);
      EXPECT_EQ(recorder->moving[0].playerId, 0);
    } else {
      EXPECT_TRUE(recorder->moving.empty());
    }
  }
}

TEST_F(RacerTest, PlayerRunsWhileHeldAndStandsTheFrameAfterRelease) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  bus->QueueEvent(ScreenTouchedEvent(true, {}));
  RunSeconds(1);
  EXPECT_NEAR(player->transform().position().z, 15, 0.2f);
  EXPECT_TRUE(player->IsMoving());
  bus->QueueEvent(ScreenTouchedEvent(false, {}));
  engine.RunFrames(2);
  EXPECT_FALSE(player->IsMoving());
  float z = player->transform().position().z;
  RunSeconds(0.5f);
  EXPECT_NEAR(player->transform().position().z, z, 0.001f);
}

TEST_F(RacerTest, PlayerIsNotRespawnedOnceTheRaceIsOver) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  player->OnDying();
  bus->QueueEvent(GameFinishedEvent(true));
  RunSeconds(1.5f);
  EXPECT_TRUE(player->HasLost());
  bus->QueueEvent(ScreenTouchedEvent(true, {}));  // touches after the end are ignored
  engine.Step();
  EXPECT_FALSE(player->screenIsTouched);
}

}  // namespace
}  // namespace sprint
