// The daily gift and the wheel in the real menu scene at level 3: their skin prizes go through
// the reveal and are saved with the claim, and once every skin is owned they pay coins.
#include <gtest/gtest.h>

#include <optional>

#include "TestEngine.h"
#include "content/menu/MenuScene.h"
#include "menus/DailyPanelManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinPanelManager.h"
#include "menus/WheelPanelManager.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::test {
namespace {

class RewardMenuSceneTest : public ::testing::Test {
 protected:
  RewardMenuSceneTest() : engine(QuietConfig()) {
    SavedKeys::Name.Set("Ann");
    SavedKeys::Level.Set(3);
    SavedKeys::SkinUpdate.Set(1);
  }
  void Build() {
    BuildMenuScene();
    engine.Step();
    menu = MainMenuManager::Instance();
    daily = FindObjectOfType<DailyPanelManager>();
    wheel = FindObjectOfType<WheelPanelManager>();
    ASSERT_TRUE(menu && daily && wheel);
  }
  int OwnedSkins() const {
    int owned = 0;
    for (MainMenuCharacter* character : menu->mainMenuCharacters)
      owned += SavedKeys::Skin(character->GetId()).Has() ? 1 : 0;
    return owned;
  }
  RandomSkinPanel* Reveal() const { return menu->skinPanelManager->randomSkinPanel.get(); }

  Engine engine;
  MainMenuManager* menu = nullptr;
  DailyPanelManager* daily = nullptr;
  WheelPanelManager* wheel = nullptr;
};

TEST_F(RewardMenuSceneTest, TheSeventhDayOpensTheRevealAndSavesTheSkinWithTheClaim) {
  SavedKeys::RewardDay.Set(7);
  Build();
  ASSERT_TRUE(daily->IsClaimReady());
  int owned = OwnedSkins();
  daily->ClaimReward(false);
  EXPECT_TRUE(Reveal()->IsShown());
  EXPECT_EQ(OwnedSkins(), owned + 1);
  EXPECT_EQ(SavedKeys::RewardDay.Get(), 1);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
}

TEST_F(RewardMenuSceneTest, TheWheelsSkinPrizeOpensTheReveal) {
  Build();
  for (size_t i = 0; i < wheel->prizeTable.prizes.size(); ++i)
    wheel->prizeTable.prizes[i].weight = wheel->prizeTable.prizes[i].isSkin ? 1 : 0;
  int owned = OwnedSkins();
  wheel->Spin();
  for (int frame = 0; frame < 3000 && wheel->IsSpinning(); ++frame) engine.Step();
  EXPECT_TRUE(Reveal()->IsShown());
  EXPECT_EQ(OwnedSkins(), owned + 1);
  EXPECT_EQ(menu->coins, 0);
}

TEST_F(RewardMenuSceneTest, WithEverySkinOwnedBothPayCoinsInstead) {
  for (int id = 0; id < 64; ++id) SavedKeys::Skin(id).Set(1);
  SavedKeys::RewardDay.Set(7);
  Build();
  EXPECT_TRUE(daily->noMoreSkinToUnlock);
  EXPECT_TRUE(wheel->noMoreSkinToUnlock);
  daily->ClaimReward(false);
  EXPECT_EQ(menu->coins, daily->coinsWithoutSkin);
  EXPECT_FALSE(Reveal()->IsShown());
}

// Leaving the menu (here: for the menu again, as after a race) while a spin bought with a video
// turns does not lose it: the next visit offers it although the free spin's wait runs.
TEST_F(RewardMenuSceneTest, LeavingTheMenuMidSpinKeepsASpinBoughtWithAVideo) {
  auto* sdk = &Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
  SavedKeys::LastSpinTime.Set(DateTimeNow::UtcNow());
  engine.scenes().AddToBuild("MenuScene", [] { BuildMenuScene(); });
  engine.scenes().LoadNow(0);
  engine.Step();
  wheel = FindObjectOfType<WheelPanelManager>();
  ASSERT_TRUE(wheel);
  ASSERT_FALSE(wheel->IsSpinReady());
  wheel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  for (int frame = 0; frame < 30; ++frame) engine.Step();
  ASSERT_TRUE(wheel->IsSpinning());

  SceneManager::LoadScene("MenuScene");
  engine.Step();
  engine.Step();
  wheel = FindObjectOfType<WheelPanelManager>();
  ASSERT_TRUE(wheel);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(wheel->IsSpinReady());
  wheel->Spin();
  for (int frame = 0; frame < 3000 && wheel->IsSpinning(); ++frame) engine.Step();
  EXPECT_EQ(SavedKeys::WheelSpinsOwed.Get(), 0);
  EXPECT_FALSE(wheel->IsSpinReady());
}

// The end screen's wheel offer asks the menu to open the wheel on arrival. With a spin ready it
// opens by itself and its badge goes for good (the player sees the spin); with none ready the
// request waits, the daily gift does not open in its place, and the next visit with a spin
// ready opens the wheel.
TEST_F(RewardMenuSceneTest, TheRequestedWheelOpensWhenASpinIsReadyAndClearsItsBadge) {
  auto fake = std::make_unique<FakeClock>(DateTime::FromYmdHms(2026, 3, 10, 12));
  FakeClock* clock = fake.get();
  engine.SetClock(std::move(fake));
  engine.scenes().AddToBuild("MenuScene", [] { BuildMenuScene(); });
  struct Visit {
    std::optional<double> spunHoursAgo;  // at this visit
    bool opens;
  };
  for (Visit visit : {Visit{std::nullopt, true}, Visit{1, false}, Visit{4, true}}) {
    SCOPED_TRACE(visit.spunHoursAgo ? *visit.spunHoursAgo : -1);
    if (visit.spunHoursAgo) {
      SavedKeys::LastSpinTime.Set(clock->UtcNow() + TimeSpan::FromHours(-*visit.spunHoursAgo));
      SavedKeys::WheelNotificationCleared.Delete();
    }
    if (!visit.spunHoursAgo || *visit.spunHoursAgo < 4) SavedKeys::ShouldOpenWheelMenu.Set(1);
    SavedKeys::Save();
    engine.scenes().LoadNow(0);
    engine.Step();
    engine.Step();
    menu = MainMenuManager::Instance();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->wheelMenuOpened, visit.opens);
    EXPECT_FALSE(menu->dailyMenuOpened);  // the wheel was asked for: the gift waits
    EXPECT_EQ(SavedKeys::ShouldOpenWheelMenu.Has(), !visit.opens);
    EXPECT_EQ(menu->notificationWheel->activeSelf(), false);
    if (visit.opens) {
      EXPECT_TRUE(SavedKeys::WheelNotificationCleared.Has());
      menu->OpenWheelMenu(false);
      EXPECT_FALSE(menu->notificationWheel->activeSelf());
    }
  }
}

}  // namespace
}  // namespace sprint::test
