// The end of a race: finishing order and places, the coins won and their payment, the triple
// reward, the level advance with the wheel offer, and the level-progression bar.
#include <gtest/gtest.h>

#include <limits>

#include "GameManagerFixture.h"
#include "TestNames.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "racers/PlayerController.h"

namespace sprint::test {
namespace {

// Racer 0 is the player, so z[0] belongs to racer 1. An empty z leaves the racers where the
// fixture put them.
struct RankingCase {
  const char* name;
  std::vector<int> before;  // AI racers over the line before the player, in order
  std::vector<int> after;   // AI racers over the line before the end screen opens
  std::vector<float> z;     // where racers 1-4 stand at the end screen
  std::vector<int> order;   // finishing order shown (racer ids)
  int place;
  bool won;
};

class RankingTest : public GameManagerTest, public ::testing::WithParamInterface<RankingCase> {};

// The late finishers cross one second after the player, while the end screen is still closed. The
// ranking is read at 4.2 seconds, when the screen must be open.
TEST_P(RankingTest, FinishersFirstThenTheRestByDistance) {
  RankingCase c = GetParam();
  MakeController(2);
  StartRace();
  for (size_t i = 0; i < c.z.size(); ++i)
    racers[i + 1]->transform().SetPosition({0, 0.02f, c.z[i]});
  FinishAfter(c.before);
  RunSeconds(1);
  // These cross behind the player but still rank ahead of racers that never finish, whatever their
  // distance.
  for (int id : c.after) Finish(id);
  RunSeconds(3.2);
  ASSERT_TRUE(gm->endScreenHasAppeared) << c.name;
  std::vector<int> order;
  for (Character* racer : gm->finalPlayerRanking) order.push_back(racer->GetPlayerId());
  EXPECT_EQ(order, c.order) << c.name;
  EXPECT_EQ(gm->playerRanking, c.place) << c.name;
  EXPECT_EQ(gm->playerWon, c.won) << c.name;
  EXPECT_EQ(gm->rankText->text(), "#" + std::to_string(c.place)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Races, RankingTest,
    ::testing::Values(
        RankingCase{
            "player first, rest by distance", {}, {}, {10, 40, 20, 30}, {0, 2, 4, 3, 1}, 1, true},
        RankingCase{
            "two ahead, one after", {3, 1}, {4}, {10, 40, 20, 30}, {3, 1, 0, 4, 2}, 3, true},
        RankingCase{"fourth loses", {2, 4, 1}, {}, {10, 40, 20, 30}, {2, 4, 1, 0, 3}, 4, false},
        RankingCase{
            "equal distances keep list order", {}, {}, {15, 15, 15, 15}, {0, 1, 2, 3, 4}, 1, true},
        RankingCase{"last", {1, 2, 3, 4}, {}, {}, {1, 2, 3, 4, 0}, 5, false}),
    test::ByCaseName);

// A player who never reaches the line is not left on a course without rivals: once the last AI
// racer still in the race is over the line, the race ends for the player, last and lost. Where
// even the last place would win (the tutorial's three racers, a bonus level), the player first
// has a few seconds to cross; a player who does wins as before.
struct RivalsFinishCase {
  const char* name;
  bool bonus;
  std::vector<int> takenOut;  // racers not in this race (the tutorial's 3 and 4)
  std::vector<int> finish;    // AI racers over the line, in order
  bool ends;                  // the race ends without the player
  bool grace;                 // ... only after the grace
  bool playerCrossesInGrace;
  int place;
};

class RivalsFinishTest : public GameManagerTest,
                         public ::testing::WithParamInterface<RivalsFinishCase> {};

TEST_P(RivalsFinishTest, TheLastRivalOverTheLineEndsTheRaceForThePlayer) {
  RivalsFinishCase c = GetParam();
  if (c.bonus) SavedKeys::BonusLevel.Set(1);
  MakeController(2);
  for (int id : c.takenOut) racers[static_cast<size_t>(id)]->gameObject().SetActive(false);
  Text* lose = ui::Label(gm->endGamePanel.get(), "", 40);
  gm->loseExplanationText = lose;
  gm->loseExplanationTextGO = &lose->gameObject();
  StartRace();
  for (int id : c.finish) Finish(id);
  engine.Step();
  EXPECT_EQ(gm->gameIsOver, c.ends && !c.grace);
  if (c.grace) {
    RunSeconds(gm->rivalsFinishedGrace - 0.5);
    EXPECT_FALSE(gm->gameIsOver);
    if (c.playerCrossesInGrace) {
      Finish(0);
      engine.Step();
    }
    RunSeconds(0.6);
    EXPECT_TRUE(gm->gameIsOver);
  }
  RunSeconds(4.2);
  EXPECT_EQ(gm->endScreenHasAppeared, c.ends);
  EXPECT_EQ(gm->endedByRivals, c.ends && !c.playerCrossesInGrace);
  if (!c.ends) return;
  EXPECT_EQ(gm->playerWon, c.playerCrossesInGrace);
  EXPECT_EQ(log->Count(c.playerCrossesInGrace ? "Finished(won)" : "Finished(over)"), 1);
  EXPECT_EQ(gm->playerRanking, c.place);
  EXPECT_EQ(gm->rankText->text(), "#" + std::to_string(c.place));
  ASSERT_FALSE(gm->finalPlayerRanking.empty());
  EXPECT_EQ(gm->finalPlayerRanking.back()->GetPlayerId(), 0);
  // Not "You need to be at least #3" beside a #3 of the tutorial: what really happened.
  if (!c.playerCrossesInGrace) {
    EXPECT_EQ(lose->text(), "Everyone else is over the line!");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Races, RivalsFinishTest,
    ::testing::Values(
        RivalsFinishCase{"all four", false, {}, {2, 4, 1, 3}, true, false, false, 5},
        RivalsFinishCase{"one still running", false, {}, {2, 4, 1}, false, false, false, 0},
        RivalsFinishCase{"bonus level", true, {}, {1, 2, 3, 4}, true, true, false, 5},
        RivalsFinishCase{"tutorial's two", false, {3, 4}, {2, 1}, true, true, false, 3},
        RivalsFinishCase{
            "tutorial, over the line in time", false, {3, 4}, {2, 1}, true, true, true, 3}),
    test::ByCaseName);

struct CoinCase {
  const char* cohort;
  bool bonus;
  int place;
  int collected;
  int paid;         // coins banked at the end screen
  bool panelShown;  // coins won panel and counter (every end screen shows them)
};

class CoinsWonTest : public GameManagerTest, public ::testing::WithParamInterface<CoinCase> {
 protected:
  CoinsWonTest() : GameManagerTest(GetParam().cohort) {}
};

// The race starts from 100 saved coins, so the check shows that the payment is added to the
// balance and does not replace it.
TEST_P(CoinsWonTest, CollectedCoinsPlusTheRankBonusArePaidAndSavedAtOnce) {
  CoinCase c = GetParam();
  SavedKeys::Coins.Set(100);
  // The bonus key is saved before the controller is made, so that the level is a bonus level from
  // the start.
  if (c.bonus) SavedKeys::BonusLevel.Set(1);
  MakeController(4);
  StartRace();
  for (int i = 0; i < c.collected; ++i) gm->AddCoinToPlayer();
  std::vector<int> before;
  // Place 4 puts racers 1, 2 and 3 over the line first; place 1 leaves the list empty.
  for (int id = 1; id < c.place; ++id) before.push_back(id);
  FinishAfter(before);
  RunSeconds(4.1);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  EXPECT_EQ(SavedKeys::Coins.Get(), 100 + c.paid);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());  // flushed: a crash now loses nothing
  // The rank bonus goes into the payment only. The count of collected coins stays as it was, 7
  // where 27 are paid.
  EXPECT_EQ(gm->coinsCollected, c.collected);
  EXPECT_EQ(gm->coinWonPanel->activeSelf(), c.panelShown);
  EXPECT_EQ(gm->coinPanel->gameObject().activeSelf(), c.panelShown);
  if (c.panelShown) {
    EXPECT_EQ(gm->coinWonPanelText->text(), std::to_string(c.paid));
    EXPECT_EQ(gm->coinPanel->realCurrentMoney, 100 + c.paid);
  }
  const bool monet = std::string(c.cohort) == "monet_level";
  // The monet button needs something to triple. The other button depends only on the bonus level,
  // and shows even when 0 coins were paid.
  EXPECT_EQ(gm->tripleRewardButtonMonet->activeSelf(), monet && c.paid > 0);
  EXPECT_EQ(gm->tripleRewardButton->activeSelf(), c.bonus && !monet);
  EXPECT_EQ(gm->rankPanel->activeSelf(), monet);
  EXPECT_EQ(gm->rankText->gameObject().activeSelf(), !monet);
}

INSTANTIATE_TEST_SUITE_P(
    PlacesAndLevels, CoinsWonTest,
    ::testing::Values(CoinCase{"", false, 1, 7, 7, true}, CoinCase{"", false, 5, 3, 3, true},
                      CoinCase{"", true, 4, 7, 7, true}, CoinCase{"", true, 1, 0, 0, true},
                      CoinCase{"monet_level", false, 1, 7, 27, true},
                      CoinCase{"monet_level", false, 2, 7, 17, true},
                      CoinCase{"monet_level", false, 3, 0, 5, true},
                      CoinCase{"monet_level", false, 4, 1, 3, true},
                      CoinCase{"monet_level", false, 5, 0, 1, true},
                      CoinCase{"monet_level", true, 2, 4, 14, true}),
    [](const auto& row) {
      const auto& c = row.param;
      return test::CaseName(c.cohort, c.bonus ? "bonus" : "", "place", c.place);
    });

// A newcomer's first races pay the welcome bonus on top of what they earned, one entry per race
// in order, and the end screen says what each part paid; later races pay only what they earned.
struct WelcomeCase {
  int racesPaidBefore;  // -1: none saved yet
  int collected;
  int paid;
  const char* welcomeLine;  // empty: not shown
};

class WelcomeBonusTest : public GameManagerTest,
                         public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomeBonusTest, FirstRacesPayTheWelcomeBonusAndTheEndScreenBreaksItDown) {
  WelcomeCase c = GetParam();
  SavedKeys::Coins.Set(10);
  if (c.racesPaidBefore >= 0) SavedKeys::RacesPaid.Set(c.racesPaidBefore);
  MakeController(4);
  gm->welcomeBonus = {180, 160};
  gm->coinsTakenText = ui::Label(gm->endGamePanel.get(), "", 30);
  gm->welcomeBonusText = ui::Label(gm->endGamePanel.get(), "", 30);
  gm->placeBonusText = ui::Label(gm->endGamePanel.get(), "", 30);
  StartRace();
  for (int i = 0; i < c.collected; ++i) gm->AddCoinToPlayer();
  FinishAfter({1, 2, 3, 4});  // last: the race is lost, and still pays
  RunSeconds(4.1);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  EXPECT_EQ(SavedKeys::Coins.Get(), 10 + c.paid);
  EXPECT_EQ(SavedKeys::RacesPaid.Get(), std::max(c.racesPaidBefore, 0) + 1);
  EXPECT_TRUE(gm->coinWonPanel->activeSelf());
  EXPECT_EQ(gm->coinWonPanelText->text(), std::to_string(c.paid));
  EXPECT_EQ(gm->coinsTakenText->text(), "Coins taken " + std::to_string(c.collected));
  EXPECT_EQ(gm->welcomeBonusText->gameObject().activeSelf(), *c.welcomeLine != 0);
  if (*c.welcomeLine) {
    EXPECT_EQ(gm->welcomeBonusText->text(), c.welcomeLine);
  }
  EXPECT_FALSE(gm->placeBonusText->gameObject().activeSelf());  // the default group has none
  EXPECT_EQ(gm->coinPanel->realCurrentMoney, 10 + c.paid);      // the counter moves
}

INSTANTIATE_TEST_SUITE_P(RacesPaid, WelcomeBonusTest,
                         ::testing::Values(WelcomeCase{-1, 2, 182, "Welcome bonus +180"},
                                           WelcomeCase{1, 0, 160, "Welcome bonus +160"},
                                           WelcomeCase{2, 4, 4, ""}, WelcomeCase{50, 1, 1, ""}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName("races_paid", c.racesPaidBefore);
                         });

TEST_F(GameManagerTest, RankBonusCoversFourPlacesAndOneForAnyOther) {
  // The first element must name std::pair, because the list's type is deduced from it; the bare
  // braces that follow cannot supply one. Places 0 and -3 check that values outside the ranking
  // get 1 coin as well.
  for (auto [place, bonus] : {std::pair{1, 20}, {2, 10}, {3, 5}, {4, 2}, {5, 1}, {0, 1}, {-3, 1}})
    EXPECT_EQ(GameManager::RankBonus(place), bonus) << place;
}

class MonetRewardTest : public GameManagerTest {
 protected:
  MonetRewardTest() : GameManagerTest("monet_level") {}
};

// A balance at the int limit (a hand edit) takes a race and its triple reward without wrapping:
// every award saturates at the balance's bound.
TEST_F(MonetRewardTest, CoinsSaturateAtTheirBoundInsteadOfWrapping) {
  SavedKeys::Coins.Set(std::numeric_limits<int>::max());
  MakeController(5);
  StartRace();
  for (int i = 0; i < 7; ++i) gm->AddCoinToPlayer();
  FinishAfter({});
  RunSeconds(4.1);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), SavedKeys::kMaxCoins);
  gm->WatchRewardAddTripleCoin();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(true));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), SavedKeys::kMaxCoins);
}

// The race pays 7 + 20 = 27, so 100 becomes 127. Tripling adds twice that sum, 54, which gives 181
// in the bank and 81 on the panel.
TEST_F(MonetRewardTest, TripleRewardIsPaidOnceAndOnlyForAVideoWatchedToTheEnd) {
  SavedKeys::Coins.Set(100);
  MakeController(5);
  StartRace();
  for (int i = 0; i < 7; ++i) gm->AddCoinToPlayer();
  FinishAfter({});
  RunSeconds(4.1);
  ASSERT_EQ(SavedKeys::Coins.Get(), 127);
  ASSERT_TRUE(gm->tripleRewardButtonMonet->activeSelf());

  gm->WatchRewardAddTripleCoin();
  gm->WatchRewardAddTripleCoin();  // a second press while the video runs starts no second one
  EXPECT_EQ(publisher->Count("ShowRewardedVideo"), 1u);
  // The result tells whether a video was running, so this also confirms that the first press
  // started one.
  ASSERT_TRUE(publisher->CompleteRewardedVideo(false));  // closed early: nothing
  EXPECT_EQ(SavedKeys::Coins.Get(), 127);
  EXPECT_EQ(gm->coinWonPanelText->text(), "27");
  EXPECT_TRUE(gm->tripleRewardButtonMonet->activeSelf());

  // After a video closed early the button must work again, so this press starts a new one.
  gm->WatchRewardAddTripleCoin();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(true));
  EXPECT_EQ(SavedKeys::Coins.Get(), 181);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_EQ(gm->coinWonPanelText->text(), "81");
  EXPECT_FALSE(gm->tripleRewardButtonMonet->activeSelf());
  EXPECT_EQ(gm->coinPanel->realCurrentMoney, 181);
  // The level went from 5 to 6 when the race was won, and must still be 6 after the reward.
  EXPECT_EQ(SavedKeys::Level.Get(), 6);  // the reward does not advance the level again

  // Once the reward is paid, a press starts no video, so there is none to complete and the balance
  // stays.
  gm->WatchRewardAddTripleCoin();
  EXPECT_FALSE(publisher->CompleteRewardedVideo(true));
  EXPECT_EQ(SavedKeys::Coins.Get(), 181);
}

class SidePushTest : public GameManagerTest, public ::testing::WithParamInterface<const char*> {
 protected:
  SidePushTest() : GameManagerTest(GetParam()) {}
};

TEST_P(SidePushTest, SidePushAddsFiveToTheSneakyBonusAndNoCoins) {
  const bool monet = std::string(GetParam()) == "monet_level";
  SavedKeys::Coins.Set(40);
  MakeController(2);
  // The player's racer with its floating bonus number (the plain racers of the fixture have none).
  GameObject* player = GameObject::Create("Player");
  player->SetActive(false);
  auto* controller = player->AddComponent<PlayerController>();
  GameObject* bubble = GameObject::Create("BonusBubble");
  controller->sneakyBonusText = ui::Label(ui::MakeCanvas("Bonus"), "", 40);
  controller->sneakyBonusTextGO = bubble;
  bubble->SetActive(false);
  StartRace();
  gm->playerController = controller;
  for (int push = 1; push <= 2; ++push) {
    bus->QueueEvent(SidePlayerPushEvent(3));
    engine.Step();
    EXPECT_EQ(controller->currentGoldCoinBonus, monet ? 5 * push : 0) << push;
  }
  EXPECT_EQ(bubble->activeSelf(), monet);
  if (monet) {
    EXPECT_EQ(controller->sneakyBonusText->text(), "10");
  }
  EXPECT_EQ(gm->coinAmountForLevel, 0);
  EXPECT_EQ(SavedKeys::Coins.Get(), 40);
}

INSTANTIATE_TEST_SUITE_P(Cohorts, SidePushTest, ::testing::Values("monet_level", ""),
                         [](const auto& row) { return test::CaseName("cohort", row.param); });

TEST_F(GameManagerTest, SkipAfterALostRaceAdvancesTheLevelAndShowsNext) {
  // Set before the controller is made, so that a rewarded video is on offer when the end screen
  // decides about the skip button.
  publisher->rewardedAvailable = true;
  MakeController(2);
  StartRace();
  // Three racers ahead make the player fourth, the first place that loses, so the saved level
  // stays at 2 until the video is watched.
  FinishAfter({1, 2, 3});
  RunSeconds(4.1);
  ASSERT_TRUE(gm->skipButton->activeSelf());
  EXPECT_TRUE(gm->restartButton->activeSelf());
  EXPECT_FALSE(gm->nextButton->activeSelf());
  EXPECT_EQ(SavedKeys::Level.Get(), 2);
  gm->WatchRewardAdd();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(true));
  EXPECT_EQ(SavedKeys::Level.Get(), 3);
  EXPECT_FALSE(gm->restartButton->activeSelf());
  EXPECT_FALSE(gm->skipButton->activeSelf());
  // The next button comes only after the bar has filled, which takes about a second. The bar then
  // stands at 0.5, the same as after winning level 2.
  RunSeconds(1.1);
  EXPECT_TRUE(gm->nextButton->activeSelf());
  EXPECT_NEAR(gm->levelProgressionSliderMonet->value(), 0.5f, 1e-5);
}

// A skip video asked for in the race (or on a lost end screen) may end at any moment after it:
// it skips the level only when watched to the end, and only once for a lost race.
struct LateSkipCase {
  const char* name;
  bool asksInRace;       // the in-race offer; otherwise the end screen's skip
  bool wins;             // the player finishes first; otherwise last
  bool endsAfterScreen;  // the video ends once the end screen is up; otherwise during the 4 s
  bool watched;
  int level;  // "Level" once the end screen has settled (the race is level 5)
  bool nextShown;
};

class LateSkipTest : public GameManagerTest, public ::testing::WithParamInterface<LateSkipCase> {};

TEST_P(LateSkipTest, ASkipVideoEndingAfterTheFinishSkipsOnlyALostLevelAndOnlyOnce) {
  LateSkipCase c = GetParam();
  MakeController(5);
  StartRace();
  if (c.asksInRace) gm->WatchRewardAdd();
  FinishAfter(c.wins ? std::vector<int>{} : std::vector<int>{1, 2, 3, 4});
  RunSeconds(c.endsAfterScreen ? 4.1 : 1);
  if (!c.asksInRace) gm->WatchRewardAdd();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(c.watched)) << c.name;
  RunSeconds(5);
  ASSERT_TRUE(gm->endScreenIsReady) << c.name;
  EXPECT_EQ(SavedKeys::Level.Get(), c.level) << c.name;
  EXPECT_EQ(gm->nextButton->activeSelf(), c.nextShown) << c.name;
  EXPECT_EQ(gm->restartButton->activeSelf(), !c.nextShown) << c.name;
  EXPECT_EQ(gm->skipButton->activeSelf(), !c.nextShown) << c.name;
  EXPECT_EQ(publisher->Count("ShowRewardedVideo"), 1u) << c.name;
  // Another video: nothing more after a skip or a win; after one closed early, the skip.
  gm->WatchRewardAdd();
  publisher->CompleteRewardedVideo(true);
  RunSeconds(1.2);
  EXPECT_EQ(SavedKeys::Level.Get(), c.nextShown ? c.level : c.level + 1) << c.name;
  EXPECT_TRUE(gm->nextButton->activeSelf()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LateSkipTest,
    ::testing::Values(
        LateSkipCase{"won, ends before the end screen", true, true, false, true, 6, true},
        LateSkipCase{"won, ends on the end screen", true, true, true, true, 6, true},
        LateSkipCase{"lost, ends before the end screen", true, false, false, true, 6, true},
        LateSkipCase{"lost, ends on the end screen", true, false, true, true, 6, true},
        LateSkipCase{"lost, closed early", true, false, false, false, 5, false},
        LateSkipCase{"end screen skip", false, false, true, true, 6, true},
        LateSkipCase{"end screen skip closed early", false, false, true, false, 5, false}),
    test::ByCaseName);

TEST_F(GameManagerTest, AVideoClosedEarlyOnTheEndScreenSaysSoAndKeepsItsButton) {
  MakeController(5);
  StartRace();
  FinishAfter({1, 2, 3, 4});
  RunSeconds(5.2);
  ASSERT_TRUE(gm->skipButton->activeSelf());
  EXPECT_FALSE(gm->videoClosedNotice->IsShown());
  gm->WatchRewardAdd();
  ASSERT_TRUE(publisher->CompleteRewardedVideo(false));
  EXPECT_TRUE(gm->videoClosedNotice->IsShown());
  EXPECT_TRUE(gm->skipButton->activeSelf());
  EXPECT_TRUE(gm->restartButton->activeSelf());
  RunSeconds(3.1);
  EXPECT_FALSE(gm->videoClosedNotice->IsShown());
}

struct BarCase {
  int level;
  bool bonus;
  bool won;
  float startValue, endValue;
  float marker;
  const char* groupTexts;  // the group's first level and the next group's
};

class LevelBarTest : public GameManagerTest, public ::testing::WithParamInterface<BarCase> {};

// The controller is made after the bonus key is saved, and the bar is read twice: once at the
// start and once 5.2 seconds after the finish, when its movement is over.
TEST_P(LevelBarTest, ShowsTheQuarterOfTheGroupAndFillsTheNextOnAWin) {
  BarCase c = GetParam();
  if (c.bonus) SavedKeys::BonusLevel.Set(1);
  MakeController(c.level);
  StartRace();
  EXPECT_NEAR(gm->levelProgressionSliderMonet->value(), c.startValue, 1e-5);
  EXPECT_EQ(gm->currentGlobalLevelTextMonet->text() + " " + gm->nextGlobalLevelTextMonet->text(),
            c.groupTexts);
  FinishAfter(c.won ? std::vector<int>{} : std::vector<int>{1, 2, 3});
  RunSeconds(4.1);
  // On a lost race the condition is false whatever the button does, so this line tests won races
  // only.
  EXPECT_FALSE(c.won && gm->nextButton->activeSelf());  // shown when the bar has filled
  RunSeconds(1.1);
  EXPECT_NEAR(gm->levelProgressionSliderMonet->value(), c.endValue, 1e-5);
  EXPECT_NEAR(RectOf(gm->triangleIndicator.get())->anchoredPosition().x, c.marker, 1e-4);
  EXPECT_TRUE(gm->triangleIndicator->activeSelf());
  GameObject* button = (c.won ? gm->nextButton : gm->restartButton).get();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FLOAT_EQ(RectOf(button)->sizeDelta().x, 400);
  // The image of the next group is black on a bonus level and on no other, hence the comparison
  // with the flag.
  EXPECT_EQ(gm->nextGlobalLevelImageMonet->color == Color::black(), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBarTest,
                         ::testing::Values(BarCase{1, false, true, 0, 0.25f, -74, "1 4"},
                                           BarCase{2, false, true, 0.25f, 0.5f, 0, "1 4"},
                                           BarCase{3, false, true, 0.5f, 0.75f, 74, "1 4"},
                                           BarCase{4, true, true, 0.75f, 1, 148, "1 4"},
                                           BarCase{5, false, false, 0.25f, 0.25f, -74, "4 7"},
                                           BarCase{6, false, false, 0.5f, 0.5f, 0, "4 7"},
                                           BarCase{7, false, false, 0, 0, -148, "7 10"}),
                         [](const auto& row) {
                           const auto& c = row.param;
                           return test::CaseName("level", c.level, c.won ? "won" : "lost");
                         });

struct WheelOfferCase {
  int level;
  bool wins;
  std::optional<double> spunHoursAgo;
  bool notificationCleared;
  bool offered, badge;
};

class WheelOfferTest : public GameManagerTest,
                       public ::testing::WithParamInterface<WheelOfferCase> {};

TEST_P(WheelOfferTest, OfferedOnTheEndScreenFromLevelThreeWhenTheWheelIsReady) {
  WheelOfferCase c = GetParam();
  DateTime now = DateTime::FromYmdHms(2026, 12, 24, 12);
  engine.SetClock(std::make_unique<FakeClock>(now));
  if (c.spunHoursAgo) SavedKeys::LastSpinTime.Set(now + TimeSpan::FromHours(-*c.spunHoursAgo));
  if (c.notificationCleared) SavedKeys::WheelNotificationCleared.Set(0);
  MakeController(c.level);
  StartRace();
  FinishAfter(c.wins ? std::vector<int>{} : std::vector<int>{1, 2, 3});
  RunSeconds(4.1);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  ASSERT_EQ(gm->playerWon, c.wins);
  EXPECT_EQ(gm->wheelPanel->activeSelf(), c.offered);
  if (c.offered) {
    EXPECT_EQ(gm->wheelNotification->activeSelf(), c.badge);
  }
}

// A win counts from the level it leads to (level 2 won: level 3, where the wheel is).
INSTANTIATE_TEST_SUITE_P(
    Levels, WheelOfferTest,
    ::testing::Values(WheelOfferCase{1, true, std::nullopt, false, false, false},
                      WheelOfferCase{2, true, std::nullopt, false, true, true},
                      WheelOfferCase{5, true, 5, true, true, false},
                      WheelOfferCase{5, true, 1, false, false, false},
                      WheelOfferCase{2, false, std::nullopt, false, false, false},
                      WheelOfferCase{3, false, std::nullopt, false, true, true},
                      WheelOfferCase{5, false, 5, true, true, false},
                      WheelOfferCase{5, false, 3.9, false, false, false}),
    [](const auto& row) {
      const auto& c = row.param;
      return c.spunHoursAgo
                 ? test::CaseName("level", c.level, c.wins ? "won" : "lost", "spun",
                                  *c.spunHoursAgo, "h ago")
                 : test::CaseName("level", c.level, c.wins ? "won" : "lost", "never spun");
    });

// The menu reads these flags in another scene, so each call must have flushed its flag by the time
// it returns. The second pair of checks shows that this holds for each offer by itself.
TEST_F(GameManagerTest, OffersSaveTheirFlagBeforeTheMenuLoads) {
  MakeController(3);
  engine.Step();
  gm->LoadMenuForSkins();
  EXPECT_TRUE(SavedKeys::ShouldOpenSkinMenu.Has());
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  gm->LoadMenuForWheel();
  EXPECT_TRUE(SavedKeys::ShouldOpenWheelMenu.Has());
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
}

}  // namespace
}  // namespace sprint::test
