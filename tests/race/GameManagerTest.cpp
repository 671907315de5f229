/*
 * Drives a bare race controller frame by frame and checks what it shows, saves, queues and
 * reports, from the countdown to the end screen. A test sets the saved keys first, builds the
 * controller, then steps the engine, because start-up runs on the first step and reads those keys.
 * Race events go through a queue and are heard on a later step, so a check often needs an extra
 * step after the action. Racers are placed by writing their positions directly, with the course
 * running from z = 0 to z = 88. The progress bar's place and share arithmetic is also checked
 * alone, without an engine.
 */
#include "TestNames.h"
#include "race/GameManager.h"
#include "race/RaceProgressBar.h"

#include <gtest/gtest.h>

#include "GameManagerFixture.h"
#include "platform/Time.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"

namespace sprint::test {
namespace {

// Each word is checked from both sides: just before its time the text must still differ, just
// after it must match. The 0.02 s margin absorbs the length of a frame, so the check does not
// depend on a frame landing exactly on 0.6 or 1.1.
TEST_F(GameManagerTest, CountdownShowsEachWordOnTimeAndQueuesItsEvents) {
  MakeController(2);
  engine.Step();  // start-up at game time 0
  EXPECT_FALSE(gm->countdownPanel->activeSelf());
  struct Step {
    double at;
    const char* text;
  };
  for (Step step : {Step{0.1, "3"}, Step{0.6, "2"}, Step{1.1, "1"}, Step{1.6, "GO!"}}) {
    while (Time::timeAsDouble() < step.at - 0.02) engine.Step();
    EXPECT_NE(gm->countdownText->text(), step.text) << "too early for " << step.text;
    while (Time::timeAsDouble() < step.at + 0.02) engine.Step();
    EXPECT_TRUE(gm->countdownPanel->activeSelf());
    EXPECT_EQ(gm->countdownText->text(), step.text) << "at " << step.at;
  }
  // The event queued along with "GO!" is heard one frame later, so it takes this extra step before
  // the log can be counted.
  engine.Step();
  ASSERT_EQ(log->Count("FirstStartCounting"), 1);
  ASSERT_EQ(log->Count("EndOfGo"), 1);
  // Heard on the frame after each was queued: with "2" and with "GO!".
  EXPECT_NEAR(log->times[0], 0.6, 0.04);
  EXPECT_NEAR(log->times[1], 1.6, 0.04);
  // "GO!" stays up until the race begins.
  RunSeconds(1);
  EXPECT_TRUE(gm->countdownPanel->activeSelf());
  bus->QueueEvent(GameStartedEvent());
  engine.Step();
  EXPECT_FALSE(gm->countdownPanel->activeSelf());
  EXPECT_TRUE(gm->gameHasStarted);
}

TEST_F(GameManagerTest, TitleReadsLevelAndNumberOrBonus) {
  EXPECT_EQ(GameManager::LevelTitle(false, 5), "Level \u28005");
  EXPECT_EQ(GameManager::LevelTitle(true, 4), "Bonus");
  // The number is padded with zeros to five digits. The analytics names further down start with
  // this form, so a change here renames them too.
  EXPECT_EQ(GameManager::LevelName(7), "00007");
  // The bonus key has to be set before the first step, when the title is written. It wins over the
  // level number: level 4 reads "Bonus".
  SavedKeys::BonusLevel.Set(1);
  MakeController(4);
  engine.Step();
  EXPECT_EQ(gm->levelText->text(), "Bonus");
}

// One row of the hint table: the saved level, whether the tutorial key is set, and whether the
// hint should be visible after start-up.
struct TutorialCase {
  int level;
  bool tutorialDone;
  bool shown;
};

class TutorialLineTest : public GameManagerTest,
                         public ::testing::WithParamInterface<TutorialCase> {};

// Level 1 shows the hint whatever the tutorial key says, while level 2 shows it only as long as
// that key is unset. The text is compared only for rows where the line is visible.
TEST_P(TutorialLineTest, HoldToRunUntilTheFirstWinAndAlwaysOnLevelOne) {
  TutorialCase c = GetParam();
  MakeController(c.level, c.tutorialDone);
  engine.Step();
  EXPECT_EQ(gm->explanationText->gameObject().activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_EQ(gm->explanationText->text(), "Hold to run!");
  }
}

TEST_F(GameManagerTest, TheHintSaysTapWhenTapToRunIsOn) {
  SavedKeys::TapToRun.Set(1);
  MakeController(1);
  engine.Step();
  EXPECT_EQ(gm->explanationText->text(), "Tap to run, tap again to stop!");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TutorialLineTest,
    ::testing::Values(TutorialCase{1, false, true}, TutorialCase{1, true, true},
                      TutorialCase{2, false, true}, TutorialCase{2, true, false}),
    [](const auto& row) {
      const auto& c = row.param;
      // Case names must be unique within a suite. Levels 1 and 2 each appear twice, so the
      // tutorial flag has to be part of the name.
      return test::CaseName("level", c.level, c.tutorialDone ? "after_a_win" : "before_a_win");
    });

// Both kinds of player death count towards the offer: one by an obstacle and one by the counter
// make 2, and the AI racer's death between them adds nothing. Once the offer has been closed, a
// third death does not bring it back.
TEST_F(GameManagerTest, SkipOfferComesAfterTheSecondDeathOnlyOnce) {
  MakeController(2);
  StartRace();
  Lose(0, false);
  Lose(3, true);  // an AI racer's death counts for nothing
  engine.Step();
  EXPECT_FALSE(gm->skipIGPanel->activeSelf());
  Lose(0, true);
  engine.Step();
  EXPECT_TRUE(gm->skipIGPanel->activeSelf());
  EXPECT_EQ(gm->amountOfDeathTotal, 2);
  gm->ShowSkipIGPanel(false);
  Lose(0, false);
  // Half a second of frames gives a late offer the chance to appear, so the check does not pass
  // merely because it looked too soon.
  RunSeconds(0.5);
  EXPECT_FALSE(gm->skipIGPanel->activeSelf());
}

TEST_F(GameManagerTest, SkipOfferGoesByItselfUnlessItsVideoIsPlaying) {
  MakeController(2);
  StartRace();
  Lose(0, false);
  Lose(0, false);
  engine.Step();
  ASSERT_TRUE(gm->skipIGPanel->activeSelf());
  // The duration is read from the controller, so changing it does not break the test. The two
  // checks fall about one second before the end and a tenth of a second after it.
  RunSeconds(gm->skipOfferSeconds - 1);
  EXPECT_TRUE(gm->skipIGPanel->activeSelf());
  RunSeconds(1.1f);
  EXPECT_FALSE(gm->skipIGPanel->activeSelf());
}

TEST_F(GameManagerTest, ProgressBarFillsWithTheDistanceAndFallsBackOnRespawn) {
  MakeController(2);
  StartRace();
  // The bar's maximum is the distance from the start to the finish object at z = 88, so its value
  // is in course units and not a share from 0 to 1.
  EXPECT_FLOAT_EQ(gm->progressionSlider->maxValue, 88);
  EXPECT_NEAR(gm->progressionSlider->value(), 0, 0.05);
  EXPECT_TRUE(gm->progressionSlider->gameObject().activeSelf());
  racers[0]->transform().SetPosition({0, 0.02f, 30});
  engine.Step();
  EXPECT_NEAR(gm->progressionSlider->value(), 30, 0.05);
  EXPECT_NEAR(gm->GetDistanceRunByPlayer(), 30, 0.05);
  // The value follows the racer's present position, not the furthest point reached: 30 drops to 10
  // when the racer is put back.
  racers[0]->transform().SetPosition({0, 0.02f, 10});
  engine.Step();
  EXPECT_NEAR(gm->progressionSlider->value(), 10, 0.05);
}

// Every racer rides the bar at its share of the course, and the player's marker carries the place:
// racers over the line are ahead, then those with less to run; a tie goes to the player; a racer
// not in the race (the tutorial's missing two) has no marker and takes no place.
TEST_F(GameManagerTest, ProgressBarShowsEveryRacerAndThePlayersPlace) {
  MakeController(2);
  Slider* bar = gm->progressionSlider.get();
  // A width of 800 turns shares into easy positions: z = 44 is 44 / 88 = 0.5 of the course, so x =
  // 400, and z = 66 gives 0.75, so x = 600.
  RectOf(&bar->gameObject())->SetSizeDelta({800, 40});
  auto* progress = bar->gameObject().AddComponent<RaceProgressBar>();
  progress->game = gm;
  progress->track = RectOf(&bar->gameObject());
  // Markers are indexed by racer id, so they must be added in id order, one for each of the five
  // racers.
  for (int id = 0; id < 5; ++id)
    progress->markers.push_back(
        RectOf(ui::Object("Marker", &bar->gameObject(), ui::Anchors::At({0, 0.5f}, {30, 30}))));
  progress->placeText = ui::Label(&bar->gameObject(), "", 30);
  StartRace();
  racers[0]->transform().SetPosition({0, 0.02f, 44});  // half way
  racers[1]->transform().SetPosition({0, 0.02f, 66});
  racers[2]->transform().SetPosition({0, 0.02f, 44});  // level with the player
  racers[3]->transform().SetPosition({0, 0.02f, 10});
  engine.Step();
  auto x = [&](int id) { return progress->markers[id]->anchoredPosition().x; };
  EXPECT_NEAR(x(0), 400, 1);
  EXPECT_NEAR(x(1), 600, 1);
  EXPECT_NEAR(x(3), 800 * 10 / 88.f, 1);
  // Only racer 1, with 22 left to run against the player's 44, is ahead. Racer 2 is level and the
  // tie goes to the player, which leaves second place.
  EXPECT_EQ(progress->placeText->text(), "#2");
  // The place stays 2 for a different reason: racer 1 leaves the race and racer 4 takes over as
  // the one ahead. Racer 4 still stands at z = 0, so its full bar comes from the finished flag and
  // not from its position.
  racers[4]->hasWon = true;  // over the line, wherever it stands now
  racers[1]->gameObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(progress->placeText->text(), "#2");
  EXPECT_NEAR(x(4), 800, 1);
  EXPECT_FALSE(progress->markers[1]->gameObject().activeSelf());
}

// The first runner in the list is the player, and its place is one plus the number of racers
// ahead. A runner holds the distance left, then whether it has finished, then whether it is in the
// race.
TEST(RaceProgressBarTest, PlaceAndShareOfTheCourse) {
  using R = RaceProgressBar::Runner;
  EXPECT_EQ(RaceProgressBar::PlaceOf({}), 1);
  // Of the others only the one with 40 left is ahead: 60 is behind, 50 is a tie, and 10 belongs to
  // a racer who is not in the race. One ahead gives place 2.
  EXPECT_EQ(RaceProgressBar::PlaceOf({R{50}, R{60}, R{40}, R{50}, R{10, false, false}}), 2);
  // A finisher is ahead of a player still running even if it has more distance left, as with 80
  // and 90 here against 50.
  EXPECT_EQ(RaceProgressBar::PlaceOf({R{50}, R{80, true}, R{90, true}}), 3);
  EXPECT_EQ(RaceProgressBar::PlaceOf({R{0, true}, R{20}}), 1);
  // The first argument is the distance left, not the distance run: 1 - 22 / 88 = 0.75. With 100
  // left the result would be negative, so it is held at 0.
  EXPECT_FLOAT_EQ(RaceProgressBar::Fraction(22, 88), 0.75f);
  EXPECT_FLOAT_EQ(RaceProgressBar::Fraction(100, 88), 0);  // respawned behind the start
  EXPECT_FLOAT_EQ(RaceProgressBar::Fraction(5, 0), 0);     // no course to measure
}

// Analytics as one line each: "start D", "complete D D_02 =1".
std::vector<std::string> Lines(const std::vector<AnalyticsEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    // Other event types are dropped, so an index into the returned lines is not an index into the
    // events.
    if (e.type != "progression") continue;
    std::string line = e.status;
    for (const auto& n : e.names) line += " " + n;
    // This tests whether a score is present, not its value, so a score of 0 still prints as " =0"
    // while an event without one prints nothing.
    if (e.score) line += " =" + std::to_string(*e.score);
    out.push_back(line);
  }
  return out;
}

// The first checkpoint opens the two overall series and section 01, and each later one closes the
// running section and opens the next. UpdateProgression closes the last section and then the
// overall series, which carry no score.
TEST_F(GameManagerTest, SectionAnalyticsOfARegularLevel) {
  MakeController(7);
  StartRace();
  // Start-up and the start of the race may send events of their own; clearing them leaves just the
  // section events to compare.
  analytics->events.clear();
  bus->QueueEvent(CheckpointCrossedEvent(true));
  engine.Step();
  bus->QueueEvent(CheckpointCrossedEvent(false));
  engine.Step();
  // These three deaths fall in section 02. The flag picks the series: two obstacle deaths score =2
  // under "Deaths" and one by the counter scores =1 under "RedSeen". Scores start again at 0 in
  // section 03, while the controller's totals keep 2 and 1.
  Lose(0, false);
  Lose(0, false);
  Lose(0, true);
  bus->QueueEvent(CheckpointCrossedEvent(false));
  engine.Step();
  bus->QueueEvent(CheckpointCrossedEvent(false));
  engine.Step();
  gm->UpdateProgression();  // the race end
  const std::string d = "00007CheckpointsDeaths", r = "00007CheckpointsRedSeen";
  std::vector<std::string> expected = {
      "start " + d,
      "start " + r,
      "start " + d + " " + d + "_01",
      "start " + r + " " + r + "_01",
      "complete " + d + " " + d + "_01 =0",
      "complete " + r + " " + r + "_01 =0",
      "start " + d + " " + d + "_02",
      "start " + r + " " + r + "_02",
      "complete " + d + " " + d + "_02 =2",
      "complete " + r + " " + r + "_02 =1",
      "start " + d + " " + d + "_03",
      "start " + r + " " + r + "_03",
      "complete " + d + " " + d + "_03 =0",
      "complete " + r + " " + r + "_03 =0",
      "start " + d + " " + d + "_04",
      "start " + r + " " + r + "_04",
      "complete " + d + " " + d + "_04 =0",
      "complete " + r + " " + r + "_04 =0",
      "complete " + d,
      "complete " + r,
  };
  EXPECT_EQ(Lines(analytics->events), expected);
  EXPECT_EQ(gm->amountOfObstacleDeaths, 2);
  EXPECT_EQ(gm->amountOfRedDeaths, 1);
  // Further calls send nothing.
  gm->UpdateProgression();
  EXPECT_EQ(Lines(analytics->events).size(), expected.size());
}

// With two checkpoints the race end closes section 02 directly. The one death by the counter
// happens before the second checkpoint, so it is scored in section 01.
TEST_F(GameManagerTest, SectionAnalyticsOfTheTutorialCloseAfterTwoSections) {
  MakeController(1);
  StartRace();
  analytics->events.clear();
  bus->QueueEvent(CheckpointCrossedEvent(true));
  engine.Step();
  Lose(0, true);
  bus->QueueEvent(CheckpointCrossedEvent(false));
  engine.Step();
  gm->UpdateProgression();
  const std::string d = "00001CheckpointsDeaths", r = "00001CheckpointsRedSeen";
  std::vector<std::string> expected = {
      "start " + d,
      "start " + r,
      "start " + d + " " + d + "_01",
      "start " + r + " " + r + "_01",
      "complete " + d + " " + d + "_01 =0",
      "complete " + r + " " + r + "_01 =1",
      "start " + d + " " + d + "_02",
      "start " + r + " " + r + "_02",
      "complete " + d + " " + d + "_02 =0",
      "complete " + r + " " + r + "_02 =0",
      "complete " + d,
      "complete " + r,
  };
  EXPECT_EQ(Lines(analytics->events), expected);
}

TEST_F(GameManagerTest, TutorialRaceHasThreeRacers) {
  MakeController(1);
  // At z = 50 this racer is far ahead of the others, so it would be picked as leader if the choice
  // went by distance alone.
  racers[3]->transform().SetPosition({0, 0.02f, 50});  // would lead if it raced
  StartRace();
  RunSeconds(0.3);
  EXPECT_FALSE(racers[3]->gameObject().activeSelf());
  EXPECT_FALSE(racers[4]->gameObject().activeSelf());
  EXPECT_NE(gm->GetCurrentlyFirstPlayer(), racers[3]);
}

TEST_F(GameManagerTest, LeaderAndRunnerUpByDistanceAmongRacersStillIn) {
  MakeController(2);
  StartRace();
  racers[2]->transform().SetPosition({0, 0.02f, 20});
  racers[4]->transform().SetPosition({1, 0.02f, 12});
  racers[1]->transform().SetPosition({-1, 0.02f, 30});
  racers[1]->hasLost = true;  // knocked out: neither leads nor wears the crown
  // The selection is called directly, without a step, so the racers are still exactly where they
  // were put. Racer 1 is furthest at 30 but has lost, which leaves 20 first and 12 second.
  gm->SelectCrownWielder();
  EXPECT_EQ(gm->GetCurrentlyFirstPlayer(), racers[2]);
  EXPECT_EQ(gm->GetCurrentSecondPlayer(), racers[4]);
}

TEST_F(GameManagerTest, PlayerFinishEndsTheRaceAndTheEndScreenRanksEveryone) {
  MakeController(2);
  StartRace();
  racers[3]->transform().SetPosition({0, 0.02f, 40});
  racers[1]->transform().SetPosition({0, 0.02f, 20});
  racers[2]->hasWon = true;
  bus->QueueEvent(PlayerHasWonEvent(2));
  engine.Step();
  racers[0]->hasWon = true;
  bus->QueueEvent(PlayerHasWonEvent(0));
  engine.Step();
  // The previous step delivers the player's finish; this one delivers the events queued in
  // response.
  engine.Step();
  EXPECT_TRUE(gm->gameIsOver);
  EXPECT_EQ(gm->playerRanking, 2);
  EXPECT_TRUE(gm->playerWon);
  EXPECT_EQ(log->Count("Finished(won)"), 1);
  EXPECT_EQ(gm->goText->text(), "WIN!\n #2");
  EXPECT_EQ(publisher->Count("GameFinished(true,2)"), 1u);
  // The end screen follows 4 s later: finishers first, then the rest by distance.
  RunSeconds(4.1);
  EXPECT_TRUE(gm->endGamePanel->activeSelf());
  // Racers 2 and 0 come first in the order they finished, although the player still stands at z =
  // 0. The others follow by position: 40, 20 and 0.
  std::vector<Character*> expected = {racers[2], racers[0], racers[3], racers[1], racers[4]};
  EXPECT_EQ(gm->finalPlayerRanking, expected);
  EXPECT_EQ(SavedKeys::Level.Get(), 3);
  // Pausing after the finish does nothing.
  gm->PauseGame(true);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameManagerTest, FourthPlaceLosesAndKeepsTheLevel) {
  MakeController(2);
  StartRace();
  // All four finishes are queued within one frame and handled in the order they were queued, so
  // the player's, queued last, gives place 4.
  for (int id : {1, 2, 3}) {
    racers[static_cast<size_t>(id)]->hasWon = true;
    bus->QueueEvent(PlayerHasWonEvent(id));
  }
  bus->QueueEvent(PlayerHasWonEvent(0));
  engine.Step();
  engine.Step();
  EXPECT_EQ(gm->playerRanking, 4);
  EXPECT_FALSE(gm->playerWon);
  EXPECT_EQ(log->Count("Finished(over)"), 1);
  EXPECT_EQ(gm->goText->text(), "OVER!\n #4");
  Lose(0, true);  // after the finish: not counted
  EXPECT_EQ(gm->amountOfDeathTotal, 0);
  RunSeconds(4.1);
  // The end screen has had time to open, yet the saved level stays at 2: a lost race does not move
  // it on.
  EXPECT_EQ(SavedKeys::Level.Get(), 2);
}

TEST_F(GameManagerTest, PauseStopsTimeAndLosingFocusPausesARunningRace) {
  MakeController(2);
  engine.Step();
  engine.BroadcastApplicationPause(true);  // before the race: nothing
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  StartRace();
  engine.BroadcastApplicationPause(true);
  EXPECT_TRUE(gm->pausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  gm->PauseGame(false);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  // The flag is set by hand to stand for a running video, so losing focus must leave the race
  // unpaused.
  gm->isWatchingRewardAdd = true;  // a rewarded video keeps the race running
  engine.BroadcastApplicationPause(true);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
}

TEST_F(GameManagerTest, ScreenShakeSettingFlipsAndIsSaved) {
  MakeController(2);
  engine.Step();
  EXPECT_TRUE(gm->IsUsingScreenshakes());
  // The switch is a gradient button built green: "Off" turns all of it grey, foot included.
  Button* shake = ui::MakeButton(
      &gm->gameObject(), "On", [] {}, ui::Anchors::Fill(), gm->screenShake.sprites[1]);
  gm->screenShake.button = shake->GetComponent<Image>();
  gm->ChangeScreenShakePreference();
  EXPECT_FALSE(gm->IsUsingScreenshakes());
  EXPECT_EQ(SavedKeys::ScreenShake.Get(), 0);
  // Index 0 holds the "Off" colour and index 1 the "On" colour. The gradient's foot is a separate
  // colour, at 0.82 of the main one, so both have to change or the button would stay partly green.
  Color off = gm->screenShake.sprites[0];
  EXPECT_EQ(gm->screenShake.button->color, off);
  EXPECT_NEAR(gm->screenShake.button->gradientBottom.g, off.g * 0.82f, 1e-4);
  gm->OnEffectSettingsChanged(false);
  EXPECT_EQ(SavedKeys::Effects.Get(), 0);
}

TEST_F(GameManagerTest, SkipOfferWatchesAVideoAndMovesOnToTheNextLevel) {
  MakeController(5);
  StartRace();
  Lose(0, false);
  Lose(0, false);
  engine.Step();
  ASSERT_TRUE(gm->skipIGPanel->activeSelf());
  gm->WatchRewardAdd();
  EXPECT_TRUE(gm->isWatchingRewardAdd);
  engine.BroadcastApplicationPause(true);  // the video's overlay does not pause the race
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  // Closed early: no skip, the offer stays, and the player is told why.
  ASSERT_TRUE(publisher->CompleteRewardedVideo(false));
  EXPECT_FALSE(gm->isWatchingRewardAdd);
  EXPECT_TRUE(gm->skipIGPanel->activeSelf());
  EXPECT_EQ(SavedKeys::Level.Get(), 5);
  EXPECT_TRUE(gm->videoClosedNotice->IsShown());
  RunSeconds(3.1);
  EXPECT_FALSE(gm->videoClosedNotice->IsShown());
  // An early close uses nothing up: the same offer can be watched again, and a completed video
  // then moves the saved level from 5 to 6.
  gm->WatchRewardAdd();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(true));
  EXPECT_FALSE(gm->skipIGPanel->activeSelf());
  EXPECT_EQ(SavedKeys::Level.Get(), 6);
}

// One step of the level sequence. Here bonus says whether the level being left is a bonus level,
// and nextIsBonus whether the one after it is.
struct LevelAdvanceCase {
  int level;
  bool bonus;
  int nextLevel;
  bool nextIsBonus;
};

class LevelAdvanceTest : public GameManagerTest,
                         public ::testing::WithParamInterface<LevelAdvanceCase> {};

// A bonus level borrows the number of the regular level after it, so leaving it keeps the number:
// 3 leads to bonus 4, then to regular 4.
TEST_P(LevelAdvanceTest, BonusLevelFollowsEveryThirdLevel) {
  LevelAdvanceCase c = GetParam();
  if (c.bonus) SavedKeys::BonusLevel.Set(1);
  // The stored layout is set in each case, so the last check can tell a cleared key from one that
  // was never there.
  SavedKeys::ExistingLevel.Set(1);
  MakeController(c.level);
  engine.Step();
  gm->UpdateLevel();
  EXPECT_EQ(SavedKeys::Level.Get(), c.nextLevel);
  EXPECT_EQ(SavedKeys::BonusLevel.Has(), c.nextIsBonus);
  EXPECT_EQ(SavedKeys::ExistingLevel.Has(), c.bonus);  // a new level forgets the stored layout
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAdvanceTest,
                         ::testing::Values(LevelAdvanceCase{2, false, 3, false},
                                           LevelAdvanceCase{3, false, 4, true},
                                           LevelAdvanceCase{4, true, 4, false},
                                           LevelAdvanceCase{6, false, 7, true},
                                           // Saved levels out of range start from the nearest
                                           // sane one and never overflow.
                                           LevelAdvanceCase{-5, false, 2, false},
                                           LevelAdvanceCase{2147483647, false, 999999, false}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName("level", c.level, c.bonus ? "bonus" : "");
                         });

class MonetLevelTest : public GameManagerTest {
 protected:
  // The cohort goes in through the constructor, so it is in place before a test builds its
  // controller.
  MonetLevelTest() : GameManagerTest("monet_level") {}
};

TEST_F(MonetLevelTest, TutorialRankPanelKeepsThreeNameSlots) {
  engine.BeginConstruction();
  GameObject* rankPanel = GameObject::Create("RankPanel");
  std::vector<Ref<GameObject>> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(GameObject::Create("Slot", &rankPanel->transform()));
  engine.EndConstruction();
  MakeController(1);
  // The panels are swapped after the controller is built but before the first step, because
  // start-up is what trims them. The local list keeps its five references, so the two dropped
  // slots can still be checked.
  gm->rankPanel = rankPanel;
  gm->rankPlayerPanels = slots;
  // Hidden beforehand, so finding it active after the step proves that start-up showed it.
  rankPanel->SetActive(false);
  engine.Step();
  EXPECT_TRUE(rankPanel->activeSelf());
  EXPECT_EQ(gm->rankPlayerPanels.size(), 3u);
  EXPECT_FALSE(slots[3]->activeSelf());
  EXPECT_FALSE(slots[4]->activeSelf());
}

class LessAdsTest : public GameManagerTest {
 protected:
  LessAdsTest() : GameManagerTest("less_ads") {}
};

TEST_F(LessAdsTest, StartUpReportsTheGameAndPacesInterstitials) {
  MakeController(3);
  engine.Step();
  EXPECT_EQ(publisher->Count("GameStarted"), 1u);
  EXPECT_FLOAT_EQ(publisher->conditions.delayBeforeFirst, 45);
  EXPECT_FLOAT_EQ(publisher->conditions.delayBetween, 45);
  EXPECT_EQ(publisher->conditions.gamesBetween, 3);
  ASSERT_GE(analytics->events.size(), 2u);
  // The filtered list is used for the first line and the raw list for the next event, which is not
  // a progression event and would be missing from the lines.
  EXPECT_EQ(Lines(analytics->events)[0], "start 00003");
  EXPECT_EQ(analytics->events[1].type, "level_start");
}

}  // namespace
}  // namespace sprint::test
