/*
 * Takes the daily gift panel through its seven-day cycle of coins and a skin, with a clock that
 * moves only when told to and videos that the tests end themselves. A test writes the saved keys
 * first, because Build() wakes the panel and it reads them then. After that the test claims or
 * watches a video, and compares the coins, the saved day and the labels. Moving the clock and
 * running frames are separate steps, and waiting tests need both: the first changes the time, the
 * second lets the panel notice.
 */
#include "menus/DailyPanelManager.h"

#include "RewardPanelFixture.h"
#include "menus/DailyButton.h"

namespace sprint::test {
namespace {

// Indexed by day - 1. There is no seventh entry because day 7 gives a skin, so each use must first
// make sure that the day is below 7.
constexpr int kDayCoins[] = {10, 20, 30, 40, 50, 60};

class DailyPanelTest : public RewardPanelTest {
 protected:
  // Sets daily, so the helpers below may be called only after it.
  void Build() {
    BuildMenu(true, [this](GameObject* panel) {
      daily = panel->AddComponent<DailyPanelManager>();
      // The tiles must be added in day order, since Claimed() finds day n at index n - 1.
      for (int day = 1; day <= DailyPanelManager::kDays; ++day) {
        GameObject* tileObject =
            GameObject::Create("Day" + std::to_string(day), &panel->transform());
        auto* tile = tileObject->AddComponent<DailyButton>();
        tile->dayId = day;
        tile->isSkin = day == 7;
        tile->rewardAmount = day < 7 ? kDayCoins[day - 1] : 0;
        tile->rewardText = ui::Label(tileObject, "", 30);
        tile->tickImage = GameObject::Create("Tick", &tileObject->transform());
        daily->dailyButtons.emplace_back(tile);
      }
      daily->claimButtonPanel = GameObject::Create("Claim", &panel->transform());
      daily->waitingPanel = GameObject::Create("Waiting", &panel->transform());
      daily->doubleRewardButton =
          GameObject::Create("Double", &daily->claimButtonPanel->transform());
      daily->timerText = ui::Label(panel, "", 30);
      daily->timerButton = ui::Label(panel, "", 30);
    });
  }

  bool Claimed(int day) const { return daily->dailyButtons[day - 1]->tickImage->activeSelf(); }
  bool WaitingShown() const { return daily->waitingPanel->activeSelf(); }
  bool BadgeShown() const { return menu->notificationDaily->activeSelf(); }

  DailyPanelManager* daily = nullptr;
};

TEST_F(DailyPanelTest, FirstVisitIsReadyOpensThePanelAndShowsTheBadge) {
  Build();
  EXPECT_TRUE(daily->IsClaimReady());
  EXPECT_TRUE(daily->claimButtonPanel->activeSelf());
  EXPECT_FALSE(WaitingShown());
  EXPECT_EQ(daily->timerButton->text(), "Ready!");
  EXPECT_TRUE(menu->dailyMenuOpened);
  // Opening the panel took the badge down and remembered it.
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(SavedKeys::DailyNotificationCleared.Has());
}

TEST_F(DailyPanelTest, ARequestedWheelKeepsTheGiftClosed) {
  SavedKeys::ShouldOpenWheelMenu.Set(1);
  // Stamping the spin as just made keeps the wheel from opening itself, so the test sees the
  // effect of the request on the gift alone.
  SavedKeys::LastSpinTime.Set(clock->UtcNow());  // the wheel is not ready: it stays closed too
  Build();
  EXPECT_TRUE(daily->IsClaimReady());
  EXPECT_FALSE(menu->dailyMenuOpened);
  EXPECT_TRUE(BadgeShown());
}

// Eight claims a day apart: each waits exactly 24 hours, days 1-6 pay their coins, day 7 a skin,
// and the eighth claim starts the cycle over at day 1. Every claim is saved at once.
TEST_F(DailyPanelTest, EightClaimsRunTheWholeCycleWithTwentyFourHourWaits) {
  Build();
  int expectedCoins = 0;
  for (int claim = 1; claim <= 8; ++claim) {
    // Claims 1 to 7 give days 1 to 7, and claim 8 gives 7 % 7 + 1 = 1.
    int day = (claim - 1) % 7 + 1;
    SCOPED_TRACE("claim " + std::to_string(claim));
    ASSERT_TRUE(daily->IsClaimReady());
    int skinsBefore = OwnedSkins();
    daily->ClaimReward(false);
    if (day < 7) expectedCoins += kDayCoins[day - 1];
    EXPECT_EQ(menu->coins, expectedCoins);
    EXPECT_EQ(OwnedSkins(), skinsBefore + (day == 7 ? 1 : 0));
    EXPECT_EQ(SavedKeys::RewardDay.Get(), day % 7 + 1);
    EXPECT_EQ(SavedKeys::LastRewardTime.Get(), clock->UtcNow());
    EXPECT_TRUE(Flushed());
    // The seventh claim ends the cycle, so all ticks are gone at once, its own included.
    if (day == 7) {
      for (int d = 1; d <= 7; ++d) EXPECT_FALSE(Claimed(d)) << d;
    } else {
      EXPECT_TRUE(Claimed(day));
    }

    engine.Step();
    EXPECT_TRUE(WaitingShown());
    EXPECT_EQ(daily->timerButton->text(), "24:00:00");  // the fake clock stands still
    EXPECT_EQ(daily->timerText->text(), "Next reward in: 24:00:00");
    daily->ClaimReward(false);  // pressed again while waiting: nothing
    EXPECT_EQ(menu->coins, expectedCoins);

    // Stops one second short to check the border from both sides. The 1.1 seconds of frames do not
    // move the clock, or the label could not still read 00:00:01.
    Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1));
    StepSeconds(1.1);
    EXPECT_FALSE(daily->IsClaimReady());
    EXPECT_EQ(daily->timerButton->text(), "00:00:01");
    Advance(TimeSpan::FromSeconds(1));
    StepSeconds(1.1);
    EXPECT_TRUE(daily->IsClaimReady());
    EXPECT_TRUE(BadgeShown());  // a claim deletes the cleared flag
  }
}

TEST_F(DailyPanelTest, AMissedDayKeepsTheCycleAndALaterStartResumesIt) {
  SavedKeys::RewardDay.Set(4);
  // Five days is far more than the wait, yet day 4 is still next: lateness neither skips a day nor
  // resets the cycle.
  SavedKeys::LastRewardTime.Set(clock->UtcNow() + TimeSpan::FromDays(-5));
  Build();
  EXPECT_TRUE(Claimed(1) && Claimed(2) && Claimed(3));
  EXPECT_FALSE(Claimed(4));
  daily->ClaimReward(false);
  EXPECT_EQ(menu->coins, kDayCoins[3]);
}

TEST_F(DailyPanelTest, AVideoWatchedToTheEndDoublesTheClaimAndOneClosedEarlyPaysNothing) {
  SavedKeys::RewardDay.Set(6);
  Build();
  daily->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(false));
  EXPECT_EQ(menu->coins, 0);
  EXPECT_TRUE(daily->IsClaimReady());
  // A video closed early leaves the gift unclaimed and the double button in place, so the second
  // attempt below can still pay 2 * 60 = 120.
  EXPECT_TRUE(daily->watchingRewardVideo);
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(daily->doubleRewardButton->activeSelf());

  daily->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  EXPECT_EQ(menu->coins, 2 * kDayCoins[5]);
  EXPECT_EQ(SavedKeys::RewardDay.Get(), 7);
  EXPECT_FALSE(daily->IsClaimReady());
}

TEST_F(DailyPanelTest, AVideoEndingAfterAPlainClaimPaysNothingMore) {
  Build();
  daily->WatchRewardVideo();
  // Claims while the video is still running. When it then completes, the gift is already gone, so
  // the total stays at 10 rather than 20 or 30.
  daily->ClaimReward(false);
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  EXPECT_EQ(menu->coins, kDayCoins[0]);
}

TEST_F(DailyPanelTest, WithEverySkinOwnedTheSeventhDayPaysFiveThousandDoubledByVideo) {
  SavedKeys::RewardDay.Set(7);
  for (int i = 0; i < kSkins; ++i) SavedKeys::Skin(i).Set(1);
  Build();
  // Switches day 7 from a skin to 5000 coins, which the video doubles to 10000. The day then wraps
  // to 1 as after a skin.
  daily->OnNoMoreSkinToUnlock();
  EXPECT_EQ(daily->dailyButtons[6]->rewardText->text(), "+ 5000");
  daily->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  EXPECT_EQ(menu->coins, 10000);
  EXPECT_EQ(SavedKeys::RewardDay.Get(), 1);
}

// A video cannot double a skin, so it is offered on the seventh day only once it pays coins; and
// never while no video is available.
TEST_F(DailyPanelTest, TheDoubleClaimIsOfferedOnlyWhenAVideoWouldPayMore) {
  SavedKeys::RewardDay.Set(7);
  Build();
  EXPECT_FALSE(daily->doubleRewardButton->activeSelf());
  daily->OnNoMoreSkinToUnlock();
  // The button is brought up to date as frames run, so each change needs some engine time before
  // it is checked.
  StepSeconds(2.1);
  EXPECT_TRUE(daily->doubleRewardButton->activeSelf());
  sdk->rewardedAvailable = false;
  StepSeconds(2.1);
  EXPECT_FALSE(daily->doubleRewardButton->activeSelf());
}

// A stamp an hour ahead (the clock set back) waits one full day from now, not 25 hours.
TEST_F(DailyPanelTest, AStampAheadWaitsOneFullDayFromNow) {
  // Counting from the stamp would show 25:00:00.
  SavedKeys::LastRewardTime.Set(clock->UtcNow() + TimeSpan::FromHours(1));
  Build();
  EXPECT_EQ(daily->timerButton->text(), "24:00:00");
}

}  // namespace
}  // namespace sprint::test
