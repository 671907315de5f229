#include "watcher/CountingCharacter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../race/RaceFixture.h"
#include "platform/math/Random.h"
#include "platform/ui/UiBuilder.h"
#include "race/GameManager.h"

namespace sprint::test {
namespace {

class WatcherTest : public RaceTest {
 protected:
  explicit WatcherTest(std::string cohort = {}) : RaceTest(std::move(cohort)) {
    // The race controller only answers the watcher's questions here: its start-up never runs.
    GameObject* controller = GameObject::Create("GameManager");
    controller->SetActive(false);
    gm = controller->AddComponent<GameManager>();
    SetCurrentInstance<GameManager>(gm);

    GameObject* root = GameObject::Create("Watcher");
    root->transform().SetPosition({0, 0, 100});
    root->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    watcher = root->AddComponent<CountingCharacter>();
    field = root->AddComponent<BoxCollider>();
    field->SetTrigger(true);
    field->SetCenter({0, 1.5f, 57});
    field->SetSize({2, 3, 114});
    watcher->fieldOfVision = field;
    GameObject* light = GameObject::Create("SpotLight", &root->transform());
    light->transform().SetLocalPosition({0, 0.06f, 50});
    watcher->spotLight = light;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 3, 106});
    GameObject* front = GameObject::Create("FrontBlock");
    front->transform().SetPosition({0, 0.5f, 90});
    GameObject* canvas = ui::MakeCanvas("Canvas");
    Image* bubble = ui::Panel(canvas, ui::Anchors::Centre({600, 200}));
    Text* text = ui::Label(bubble, "", 60);
    watcher->InitCountingCharacter(&wall->transform(), &front->transform(),
                                   {.object = &bubble->gameObject(), .image = bubble, .text = text},
                                   {});
  }

  std::string BubbleText() const { return watcher->bubble.text->text(); }

  // Degrees between the watcher's facing and the direction to a point.
  float AngleTo(Vector3 point) const {
    // Height is left out, so a target lower or higher than the watcher adds nothing to the angle.
    Vector3 to = point - watcher->transform().position();
    to.y = 0;
    return Vector3::Angle(watcher->transform().forward(), to);
  }

  // Starts the watcher's cycle at the red light, as when its count has finished.
  void BeginRedLight() {
    // This step lets the watcher's first frame pass before its state is set by hand.
    engine.Step();
    watcher->canMove = true;
    watcher->StartRoutine(watcher->TurnToPlayers());
  }

  GameManager* gm = nullptr;
  CountingCharacter* watcher = nullptr;
  BoxCollider* field = nullptr;
};

TEST_F(WatcherTest, PacesComeOutThirtyFiftyTwentyPercent) {
  engine.Step();
  // A fixed seed of its own: at this count 1 % is about two standard deviations.
  engine.random().Seed(1);
  int counts[3] = {};
  const int draws = 10000;
  for (int i = 0; i < draws; ++i) {
    watcher->DrawPace();
    // The pace's enum value serves as the index: 0 is slow, 1 normal and 2 fast.
    ++counts[static_cast<int>(watcher->currentCountingSpeed)];
  }
  EXPECT_NEAR(counts[0] / double(draws), 0.30, 0.01);
  EXPECT_NEAR(counts[1] / double(draws), 0.50, 0.01);
  EXPECT_NEAR(counts[2] / double(draws), 0.20, 0.01);
  // The draw table itself, at its edges.
  EXPECT_EQ(CountingCharacter::PaceForDraw(2), CountingSpeed::Slow);
  EXPECT_EQ(CountingCharacter::PaceForDraw(3), CountingSpeed::Normal);
  EXPECT_EQ(CountingCharacter::PaceForDraw(7), CountingSpeed::Normal);
  EXPECT_EQ(CountingCharacter::PaceForDraw(8), CountingSpeed::Fast);
}

TEST_F(WatcherTest, FirstCountdownOnlyTurnsToTheWallAndTheRaceStartsTheCount) {
  engine.Step();
  EXPECT_FALSE(field->enabled());
  bus->QueueEvent(FirstStartCountingEvent());
  RunSeconds(3);
  EXPECT_LT(AngleTo({0, 0, 106}), 2.f);  // facing its wall
  EXPECT_EQ(log->Count("Turning(true)"), 0);
  EXPECT_EQ(BubbleText(), "");
  bus->QueueEvent(GameStartedEvent());
  engine.Step();
  engine.Step();
  EXPECT_EQ(BubbleText(), "Green light!");
  EXPECT_FALSE(watcher->bubble.eyeOpen);  // none in this fixture; the state reads from the words
  RunSeconds(1.05);
  EXPECT_EQ(BubbleText(), "3");
}

TEST_F(WatcherTest, FullCycleTurnsLooksAndCountsAgain) {
  engine.Step();
  bus->QueueEvent(FirstStartCountingEvent());
  RunSeconds(2);
  bus->QueueEvent(GameStartedEvent());
  // 1 s of green light and at most 3 x 2.5 s of numbers, then the red light.
  RunSeconds(9);
  ASSERT_EQ(log->Count("Turning(true)"), 1);
  EXPECT_TRUE(watcher->isFacingRacers() || log->Count("Turning(false)") == 1);
  RunSeconds(4);
  EXPECT_EQ(log->Count("Turning(false)"), 1);
  EXPECT_FALSE(field->enabled());
  // The game's end stops it for good.
  bus->QueueEvent(GameFinishedEvent(false));
  engine.Step();
  engine.Step();
  EXPECT_FALSE(watcher->gameObject().activeSelf());
  EXPECT_FALSE(watcher->bubble.object->activeSelf());
}

class SlowerCounterTest : public WatcherTest {
 protected:
  // The cohort is handed to the base constructor, so it is in place before the watcher is created.
  SlowerCounterTest() : WatcherTest("slower_counter") {}
};

TEST_F(SlowerCounterTest, UsesItsOwnCountingTimes) {
  engine.Step();
  EXPECT_FLOAT_EQ(watcher->slowCountingTime, 1.75f);
  EXPECT_FLOAT_EQ(watcher->normalCountingTime, 1.2f);
  EXPECT_FLOAT_EQ(watcher->fastCountingTime, 0.8f);
}

TEST_F(WatcherTest, LooksAtTheLeaderThenTheRunnerUp) {
  Character* leader = MakeRacer(1, {4, 0.02f, 60});
  Character* second = MakeRacer(2, {-4, 0.02f, 40});
  gm->currentBestPlayer = leader;
  gm->currentSecondPlayer = second;
  engine.Step();
  watcher->canMove = true;
  watcher->StartRoutine(watcher->LookAtPlayers());
  // True with no step in between, because a routine runs up to its first wait as soon as it is
  // started.
  EXPECT_TRUE(watcher->isCheckingPlayers);
  RunSeconds(0.45);
  // The leader is about 5.7 degrees to one side of the track's line and the runner-up about 3.8 to
  // the other, so a tolerance of 1 degree tells them apart.
  EXPECT_LT(AngleTo(leader->transform().position()), 1.f);
  RunSeconds(0.5);
  EXPECT_LT(AngleTo(second->transform().position()), 1.f);
  RunSeconds(0.2);
  EXPECT_FALSE(watcher->isCheckingPlayers);
  EXPECT_EQ(log->Count("Turning(false)"), 1);
}

TEST_F(WatcherTest, TurnsToTheRunnerUpAtOnceWhenTheLeaderFinishes) {
  Character* leader = MakeRacer(1, {4, 0.02f, 60});
  Character* second = MakeRacer(2, {-4, 0.02f, 40});
  gm->currentBestPlayer = leader;
  gm->currentSecondPlayer = second;
  engine.Step();
  watcher->canMove = true;
  watcher->StartRoutine(watcher->LookAtPlayers());
  RunSeconds(0.1);
  // In an undisturbed look the watcher would still face the leader at 0.45 s and finish after 0.95
  // s. Here it must face the runner-up by 0.45 s and be done by 0.65 s.
  leader->hasWon = true;
  RunSeconds(0.35);
  EXPECT_LT(AngleTo(second->transform().position()), 1.f);
  RunSeconds(0.2);
  EXPECT_FALSE(watcher->isCheckingPlayers);
}

TEST_F(WatcherTest, FieldNarrowsToAThinStripIn46Frames) {
  engine.Step();
  watcher->canMove = true;
  watcher->xScaleToApply = 65;
  field->SetSize({15, 3, 114});
  watcher->StartRoutine(watcher->NarrowLight());  // the first step runs at once
  int steps = 1;
  // The small margin absorbs rounding in the repeated steps, and the cap of 100 ends the loop if
  // the field never gets that narrow.
  while (field->size().x > 0.1f + 1e-4f && steps < 100) {
    engine.Step();
    ++steps;
  }
  EXPECT_EQ(steps, 46);
  EXPECT_NEAR(field->size().x, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(watcher->xScaleToApply, 0.4f);
  EXPECT_FLOAT_EQ(field->size().y, 3);
}

// The bubble and the screen's red edge follow what the watcher really does, frame by frame over
// whole cycles: "Red light!" exactly while it faces the racers, and from the first frame of the
// turn back a safe word, never the red light of a look that is over.
TEST_F(WatcherTest, BubbleFollowsTheWatchersStateAtEveryFrame) {
  Character* leader = MakeRacer(1, {0, 0.02f, 40});
  gm->currentBestPlayer = leader;
  watcher->bubble.redLightFrame = GameObject::Create("RedLightFrame");
  engine.Step();
  bus->QueueEvent(FirstStartCountingEvent());
  RunSeconds(2);
  bus->QueueEvent(GameStartedEvent());
  int turnsBack = 0;
  bool wasFacing = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    engine.Step();
    bool facing = watcher->isFacingRacers();
    SCOPED_TRACE("frame " + std::to_string(frame) + ": " + BubbleText());
    EXPECT_EQ(watcher->bubble.redLightFrame->activeSelf(), facing);
    if (facing) {
      EXPECT_TRUE(field->enabled());
      EXPECT_EQ(BubbleText(), "Red light!");
      EXPECT_EQ(watcher->bubble.image->color, watcher->redLightColor);
    } else {
      EXPECT_NE(BubbleText(), "Red light!");
      EXPECT_FALSE(field->enabled());
      if (wasFacing) {  // the turn back
        ++turnsBack;
        EXPECT_EQ(BubbleText(), "Green light!");
        EXPECT_EQ(watcher->bubble.image->color, watcher->greenLightColor);
      }
    }
    wasFacing = facing;
  }
  EXPECT_GE(turnsBack, 2);
}

TEST_F(WatcherTest, CatchesWhoMovesWhenTheLookBeginsNotWhoStoppedDuringTheTurn) {
  Character* runner = MakeRacer(1, {0, 0.02f, 40});
  Character* runnerToo = MakeRacer(2, {0.4f, 0.02f, 30});
  Character* stopper = MakeRacer(3, {-0.4f, 0.02f, 35});
  Character* outside = MakeRacer(4, {12, 0.02f, 35});  // beyond the widest field
  for (Character* r : racers) r->isMoving = true;
  gm->currentBestPlayer = runner;  // the look lasts while there is someone to look at
  BeginRedLight();
  for (int frame = 0; frame < 100 && !watcher->isCheckingPlayers; ++frame) {
    if (frame == 40) stopper->isMoving = false;  // 0.67 s into the 1.5 s turn
    EXPECT_FALSE(runner->HasLost()) << "caught during the turn, frame " << frame;
    engine.Step();
  }
  ASSERT_TRUE(watcher->isCheckingPlayers);
  engine.Step();
  EXPECT_TRUE(runner->HasLost());
  EXPECT_TRUE(runnerToo->HasLost());
  EXPECT_FALSE(stopper->HasLost());
  EXPECT_FALSE(outside->HasLost());
  EXPECT_EQ(BubbleText(), "Red light!");  // the player's bubble: no AI racer's catch in it
  engine.Step();
  EXPECT_EQ(log->Count("Lost(1,red)"), 1);
  EXPECT_EQ(log->Count("Lost(2,red)"), 1);
  EXPECT_EQ(log->Count("Lost(3,red)"), 0);
}

// The bubble is the player's: an AI racer's catch leaves it as it was, the player's says so.
TEST_F(WatcherTest, BubbleSpeaksOnlyOfThePlayersCatch) {
  Character* ai = MakeRacer(1, {0, 0.02f, 40});
  Character* player = MakeRacer(0, {0.3f, 0.02f, 30});
  engine.Step();
  watcher->canMove = true;
  watcher->isCheckingPlayers = true;
  watcher->bubble.text->SetText("Red light!");
  watcher->currentlySeenCharacters = {ai};
  ai->isMoving = true;
  engine.Step();
  ASSERT_TRUE(ai->HasLost());
  EXPECT_EQ(BubbleText(), "Red light!");
  watcher->currentlySeenCharacters = {player};
  player->isMoving = true;
  engine.Step();
  ASSERT_TRUE(player->HasLost());
  EXPECT_EQ(BubbleText(), "You moved!");
}

TEST_F(WatcherTest, CaughtRacerCannotBeCaughtAgainForTwoSeconds) {
  Character* runner = MakeRacer(1, {0, 0.02f, 40});
  engine.Step();
  watcher->canMove = true;
  watcher->isCheckingPlayers = true;
  // The list of racers in view is filled by hand, so the test needs neither the turn nor the
  // trigger field.
  watcher->currentlySeenCharacters = {runner};
  runner->isMoving = true;
  engine.Step();
  ASSERT_TRUE(runner->HasLost());
  double caughtAt = Time::timeAsDouble();
  watcher->currentlySeenCharacters = {runner};  // as if it stood in view again
  // Stops just short of the two seconds, and one more step still stays below them. The 12 frames
  // that follow add 0.2 s, enough to pass the limit and be caught once more.
  while (Time::timeAsDouble() < caughtAt + 1.95) {
    // Set again before each step, so that the racer counts as moving throughout and time alone
    // holds off the second catch.
    runner->isMoving = true;
    engine.Step();
  }
  engine.Step();
  EXPECT_EQ(log->Count("Lost(1,red)"), 1);
  for (int frame = 0; frame < 12; ++frame) {
    runner->isMoving = true;
    engine.Step();
  }
  EXPECT_EQ(log->Count("Lost(1,red)"), 2);
}

TEST_F(WatcherTest, SpotlightShowsFacingTheRacersAndShortensAsThePlayerNears) {
  Character* player = MakeRacer(0, {0, 0.02f, 0});
  gm->InitPlayers({player});
  engine.Step();
  bus->QueueEvent(FirstStartCountingEvent());
  RunSeconds(0.5);
  // The light reaches half the way to the player: 100 away gives 50, and after the move to z = 40
  // a distance of 60 gives 30.
  EXPECT_NEAR(watcher->spotLight->transform().localScale().y, 50, 0.01);
  player->transform().SetPosition({0, 0.02f, 40});
  RunSeconds(0.1);
  EXPECT_NEAR(watcher->yScaleToApply, 30, 0.05);
  EXPECT_NEAR(watcher->spotLight->transform().localPosition().z, 30, 0.05);
  RunSeconds(2);
  EXPECT_FALSE(watcher->spotLight->activeSelf());  // hidden 0.75 s into the turn to the wall
  watcher->StartRoutine(watcher->TurnToPlayers());
  engine.Step();
  EXPECT_FALSE(watcher->spotLight->activeSelf());
  RunSeconds(0.15);
  EXPECT_TRUE(watcher->spotLight->activeSelf());
  EXPECT_TRUE(field->enabled());
  // The field starts the turn at its narrow width of 2 and has widened to 15 a second later.
  EXPECT_FLOAT_EQ(field->size().x, 2);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(field->size().x, 15);
  EXPECT_EQ(BubbleText(), "Red light!");
}

}  // namespace
}  // namespace sprint::test
