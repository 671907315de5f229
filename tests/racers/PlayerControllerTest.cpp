/*
 * Checks how the player's racer turns touch and pointer input into running, steering, haptic
 * impulses and a coin counter. Touches arrive as queued bus events and need an engine step to take
 * effect, while pointer positions go straight to the input system. Small fixtures add what a group
 * needs: the input system, a recording haptics service, or a bonus label with a coin. One table
 * test bypasses the normal frame loop and sets the player's fields by hand before a single update.
 */
#include "racers/PlayerController.h"

#include <optional>

#include "RacerFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Services.h"
#include "platform/ui/UiBuilder.h"
#include "race/GameManager.h"

namespace sprint {
namespace {

using test::RacerTest;

// One case of the moving state: the first five flags are set before the frame, the rest is the
// outcome. An empty expectEvent means that no event may be raised, which differs from an event
// that says the player stopped.
struct PlayerMovingRow {
  bool wasMoving, pushed, held, jumping, carried;
  bool expectMoving;
  std::optional<bool> expectEvent;  // the MovingPlayerEvent raised, if any
};

TEST_F(RacerTest, PlayerMovingStateFollowsItsTable) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  // If the component stayed enabled, the engine step that delivers the event would also update the
  // player, and the row would be judged after two updates.
  player->SetEnabled(false);  // the test runs its frame step by hand
  const PlayerMovingRow rows[] = {
      {true, true, false, false, false, true, true},  // boosted: raised again every frame
      {true, false, true, false, false, true, std::nullopt},
      {true, false, true, true, false, false, false},   // launched while holding
      {true, false, false, false, true, false, false},  // released, even if carried
      {false, true, false, false, false, true, true},
      {false, false, true, true, true, false, std::nullopt},
      {false, false, true, false, false, true, true},  // the first frame held counts
      {false, false, false, false, true, true, true},  // carried by something else
      {false, false, false, false, false, false, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "was " << row.wasMoving << " pushed " << row.pushed << " held " << row.held
                 << " jumping " << row.jumping << " carried " << row.carried);
    Vector3 start{0, 0, 10};
    player->transform().SetPosition(start);
    player->isMoving = row.wasMoving;
    player->isPushed = row.pushed;
    // A fresh boost time keeps a pushed row from running out of its boost within the frame.
    player->currentSpeedBoostTime = 0;
    player->screenIsTouched = row.held;
    player->isJumping = row.jumping;
    // Start and destination are the same and the duration is long, so a jumping row neither moves
    // the player nor ends its jump during the update.
    player->jumpStartZ = player->jumpDestinationZ = start.z;
    player->jumpDuration = 100;
    // A carried row is made by putting the last position 0.05 behind the current one, as if
    // something else had moved the player since the last frame.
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

// At a top speed of 5 the player covers about 5 units in one second, from z 10 to 15. The
// tolerance leaves room for the first frames.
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
  // In a race that goes on, a knocked-out racer is back well within this time. Still being out
  // after 1.5 s shows that the end of the race cancels the respawn.
  RunSeconds(1.5f);
  EXPECT_TRUE(player->HasLost());
  bus->QueueEvent(ScreenTouchedEvent(true, {}));  // touches after the end are ignored
  engine.Step();
  EXPECT_FALSE(player->screenIsTouched);
}

class SteeringTest : public RacerTest {
 protected:
  SteeringTest() : input(engine.GetOrAddSystem<InputSystem>()) {}
  void PointerAt(float x) { input.Feed(InputEvent::Mouse(InputEvent::Type::MouseMove, x, 500)); }
  InputSystem& input;
};

TEST_F(SteeringTest, DragSteersAsFastAsForwardAndTheLaneClampsIt) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  PointerAt(100);
  bus->QueueEvent(ScreenTouchedEvent(true, {}));
  engine.Step();
  // The pointer moves on by the same 25 pixels in each frame, here from 125 to 400 and in the
  // second loop from 425, so the drag has no jump between the two loops.
  for (int frame = 0; frame < 12; ++frame) {  // 25 pixels a frame
    PointerAt(125 + 25.f * frame);
    engine.Step();
  }
  // Sideways and forward at the same rate: about 45 degrees.
  Vector3 p = player->transform().position();
  EXPECT_NEAR(p.x, p.z - 10, 0.2f);
  EXPECT_GT(p.x, 0.5f);
  for (int frame = 0; frame < 60; ++frame) {
    PointerAt(425 + 25.f * frame);
    engine.Step();
    // Checked after each frame and not only at the end, so that a brief step over the edge of the
    // lane fails too.
    ASSERT_LE(player->transform().position().x, PlayerController::kLaneHalfWidth);
  }
  EXPECT_NEAR(player->transform().position().x, PlayerController::kLaneHalfWidth, 1e-4f);
}

TEST_F(SteeringTest, PressResetsTheSteeringReference) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 10});
  StartRace();
  PointerAt(100);
  bus->QueueEvent(ScreenTouchedEvent(true, {}));
  engine.RunFrames(3);
  bus->QueueEvent(ScreenTouchedEvent(false, {}));
  engine.RunFrames(3);
  // The pointer is now 400 pixels from where it was at the release. If the new press kept the old
  // reference, this gap would count as a drag and throw the player sideways.
  PointerAt(500);  // the finger comes down far from where it was lifted
  bus->QueueEvent(ScreenTouchedEvent(true, {}));
  engine.RunFrames(10);
  EXPECT_NEAR(player->transform().position().x, 0, 1e-4f);
}

class HapticsTest : public RacerTest {
 protected:
  // The service takes ownership of the recorder and hands back a reference, which the tests use to
  // read the number of impulses.
  HapticsTest() : haptics(Services::Current().SetHaptics(std::make_unique<RecordingHaptics>())) {
    gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gameManager->SetEnabled(false);  // only its settings are needed
    player = MakeRacer<PlayerController>(0, {0, 0, 10});
  }
  void Hold(bool held) { bus->QueueEvent(ScreenTouchedEvent(held, {})); }
  RecordingHaptics& haptics;
  GameManager* gameManager = nullptr;
  PlayerController* player = nullptr;
};

// Counts add up through the test: one for standing at the start, none during a second at speed 5,
// and one for the stop. At a fifth of a second apart, 1.2 s of boost gives at most 6 more, and 4
// are enough because the speed first has to rise above 5.
TEST_F(HapticsTest, ImpulseOnEachStopAndAFewAFifthOfASecondApartOnlyWhileBoosted) {
  gameManager->screenShake.on = true;
  StartRace();
  engine.Step();
  EXPECT_EQ(haptics.lightImpulses, 1);  // standing at the start begins a stop
  Hold(true);
  RunSeconds(1);
  EXPECT_EQ(haptics.lightImpulses, 1);  // full speed is not above 5
  Hold(false);
  engine.RunFrames(3);
  EXPECT_EQ(haptics.lightImpulses, 2);  // the stop
  Hold(true);
  engine.RunFrames(2);
  player->BePushed();
  RunSeconds(1.2f);  // boosted to 7
  EXPECT_GE(haptics.lightImpulses, 2 + 4);
  EXPECT_LE(haptics.lightImpulses, 2 + 6);
}

TEST_F(HapticsTest, NoImpulsesWithScreenShakeOff) {
  gameManager->screenShake.on = false;
  StartRace();
  Hold(true);
  engine.RunFrames(2);
  player->BePushed();
  RunSeconds(1);
  // The boost outlasts the release by a moment, so the second wait covers both its end and the
  // stop that follows. With the setting on, these would give impulses.
  Hold(false);
  RunSeconds(1);
  EXPECT_EQ(haptics.lightImpulses, 0);
}

class BonusTextTest : public RacerTest {
 protected:
  BonusTextTest() {
    player = MakeRacer<PlayerController>(0, {0, 0, 10});
    GameObject* holder = ui::MakeWorldCanvas("Bonus", nullptr, {100, 100});
    text = ui::Label(holder, "0", 40);
    player->InitPlayerController(nullptr, text, nullptr);
    GameObject* coinObject = GameObject::Create("Coin");
    coinObject->SetTag("Coin");
    coin = coinObject->AddComponent<BoxCollider>();
    coin->SetTrigger(true);
  }
  // Asks for the state in the hierarchy, so the text counts as hidden whether it or an object
  // above it is switched off.
  bool shown() const { return text->gameObject().activeInHierarchy(); }
  PlayerController* player = nullptr;
  Text* text = nullptr;
  Collider* coin = nullptr;
};

// Coins come at 0, 1 and 2 s. The text is still there at 3 s, which is 3 s after the first coin,
// so every coin restarts the two seconds. By 4.05 s it is gone and the sum is back at 0, ready for
// a new count.
TEST_F(BonusTextTest, CoinsAddUpOnOneTextThatGoesTwoSecondsAfterTheLast) {
  StartRace();
  EXPECT_FALSE(shown());
  for (const char* expected : {"1", "2", "3"}) {
    player->OnTriggerEnter(*coin);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text->text(), expected);
    RunSeconds(1);
  }
  EXPECT_TRUE(shown());  // 1 s after the third
  RunSeconds(1.05f);
  EXPECT_FALSE(shown());
  EXPECT_EQ(player->currentGoldCoinBonus, 0);
}

TEST_F(BonusTextTest, KnockOutHidesTheTextAndCoinsWhileOutAddNothing) {
  StartRace();
  player->OnTriggerEnter(*coin);
  player->OnTriggerEnter(*coin);
  player->OnDying();
  EXPECT_FALSE(shown());
  EXPECT_EQ(player->currentGoldCoinBonus, 0);
  player->OnTriggerEnter(*coin);  // ignored: not able to move
  // With movement allowed again, only the knocked-out state is left to refuse the coin.
  player->canMove = true;         // even a coin met directly while out adds nothing
  player->OnTriggerEnter(*coin);
  EXPECT_EQ(player->currentGoldCoinBonus, 0);
}

}  // namespace
}  // namespace sprint
