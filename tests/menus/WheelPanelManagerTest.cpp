#include "menus/WheelPanelManager.h"

#include <cmath>
#include <map>

#include "RewardPanelFixture.h"
#include "content/menu/WheelArt.h"
#include "menus/WheelPrize.h"
#include "platform/math/Random.h"
#include "platform/scene/Transform.h"

namespace sprint::test {
namespace {

class WheelPanelTest : public RewardPanelTest {
 protected:
  void Build() {
    BuildMenu(false, [this](GameObject* panel) {
      wheel = panel->AddComponent<WheelPanelManager>();
      wheel->wheel = &GameObject::Create("Wheel", &panel->transform())->transform();
      wheel->spinButton = GameObject::Create("Spin", &panel->transform());
      wheel->spinNowButton = GameObject::Create("SpinNow", &panel->transform());
      wheel->timerText = ui::Label(panel, "", 30);
      wheel->timerButtonText = ui::Label(panel, "", 30);
      Button* close = ui::MakeButton(panel, "Close", [] {});
      wheel->buttonsToDeactivateDuringSpin.emplace_back(close);
    });
  }

  // Runs a spin to its end; returns the frames it took.
  int SpinToTheEnd() {
    int frames = 0;
    while (wheel->IsSpinning() && frames < 3000) {
      engine.Step();
      ++frames;
    }
    EXPECT_FALSE(wheel->IsSpinning());
    return frames;
  }

  // Only the prize at `index` can be drawn.
  void OnlyPrize(int index) {
    for (size_t i = 0; i < wheel->prizeTable.prizes.size(); ++i)
      wheel->prizeTable.prizes[i].weight = static_cast<int>(i) == index ? 1 : 0;
  }

  bool BadgeShown() const { return menu->notificationWheel->activeSelf(); }

  WheelPanelManager* wheel = nullptr;
};

TEST(WheelPrizeTableTest, DrawsMapToPrizesByTheirRunsOfTwenty) {
  WheelPrizeTable table = WheelPrizeTable::Default();
  ASSERT_EQ(table.TotalWeight(), 20);
  const std::map<int, int> cases = {{0, 0},  {6, 0},  {7, 1},  {12, 1},
                                    {13, 2}, {16, 2}, {17, 3}, {19, 3}};
  for (auto [r, prize] : cases) EXPECT_EQ(table.PrizeOfDraw(r), prize) << "r = " << r;
  EXPECT_EQ(table.prizes[0].coins, 50);
  EXPECT_EQ(table.prizes[1].coins, 50);
  EXPECT_EQ(table.prizes[2].coins, 100);
  EXPECT_TRUE(table.prizes[3].isSkin);
  EXPECT_EQ(table.prizes[3].coins, 1000);
}

// Over many seeded draws each prize comes up about as often as its chance, always with a resting
// angle inside its arc.
TEST(WheelPrizeTableTest, SeededDrawsFollowTheChancesAndLandInsideTheArc) {
  Engine engine(QuietConfig());
  WheelPrizeTable table = WheelPrizeTable::Default();
  constexpr int kDraws = 20000;
  int counts[4] = {};
  for (int i = 0; i < kDraws; ++i) {
    WheelDraw draw = table.Draw();
    ASSERT_GE(draw.prize, 0);
    ASSERT_LT(draw.prize, 4);
    const WheelPrize& prize = table.prizes[static_cast<size_t>(draw.prize)];
    ASSERT_GE(draw.targetAngle, prize.fromAngle);
    ASSERT_LE(draw.targetAngle, prize.toAngle);
    ++counts[draw.prize];
  }
  const double chances[] = {0.35, 0.30, 0.20, 0.15};
  for (int p = 0; p < 4; ++p)
    EXPECT_NEAR(counts[p] / static_cast<double>(kDraws), chances[p], 0.015) << "prize " << p;
}

TEST_F(WheelPanelTest, AFirstVisitIsReadyWithItsBadge) {
  Build();
  EXPECT_TRUE(wheel->IsSpinReady());
  EXPECT_TRUE(wheel->spinButton->activeSelf());
  EXPECT_FALSE(wheel->spinNowButton->activeSelf());
  EXPECT_EQ(wheel->timerButtonText->text(), "Ready!");
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(SavedKeys::WheelParts.Get(), 4);
}

// Several seeded spins: each comes to rest inside its prize's arc, pays it, flicks the pointer at
// every border it passes (four a turn), and keeps the buttons locked while it turns.
TEST_F(WheelPanelTest, SpinsComeToRestInsideThePrizeArcAndPayIt) {
  Build();
  const WheelPrizeTable table = WheelPrizeTable::Default();
  int coins = 0;
  for (int spin = 0; spin < 6; ++spin) {
    SCOPED_TRACE("spin " + std::to_string(spin));
    float startAngle = wheel->WheelAngle();
    int flicksBefore = haptics->lightImpulses;
    wheel->Spin();
    EXPECT_FALSE(wheel->buttonsToDeactivateDuringSpin[0]->interactable);
    int frames = SpinToTheEnd();
    EXPECT_GT(frames, 60 + 100);  // a free second, then the run-on and two slow turns
    EXPECT_TRUE(wheel->buttonsToDeactivateDuringSpin[0]->interactable);

    const WheelPrize& prize = table.prizes[static_cast<size_t>(wheel->lastPrize)];
    EXPECT_GE(wheel->lastStopAngle, prize.fromAngle);
    EXPECT_LE(wheel->lastStopAngle, prize.toAngle);
    EXPECT_NEAR(wheel->wheel->localEulerAngles().z, wheel->lastStopAngle, 0.05f);
    if (!prize.isSkin) coins += prize.coins;
    EXPECT_EQ(menu->coins, coins);
    EXPECT_TRUE(Flushed());

    // At least the two slow turns and the free second's 600 degrees passed the pointer.
    float turned = 720 + 600 + (wheel->lastStopAngle - startAngle);
    EXPECT_GE(haptics->lightImpulses - flicksBefore, static_cast<int>(turned / 90) - 2);
    Advance(TimeSpan::FromHours(4));
    StepSeconds(1.1);
    ASSERT_TRUE(wheel->IsSpinReady());
  }
}

TEST_F(WheelPanelTest, TheNextFreeSpinComesExactlyFourHoursAfterTheLast) {
  Build();
  wheel->Spin();
  SpinToTheEnd();
  EXPECT_EQ(SavedKeys::LastSpinTime.Get(), clock->UtcNow());
  EXPECT_FALSE(SavedKeys::WheelNotificationCleared.Has());
  engine.Step();
  EXPECT_FALSE(wheel->IsSpinReady());
  EXPECT_TRUE(wheel->spinNowButton->activeSelf());
  EXPECT_EQ(wheel->timerText->text(), "Spin again in: 04:00:00");

  Advance(TimeSpan::FromHours(4) - TimeSpan::FromSeconds(1));
  StepSeconds(1.1);
  EXPECT_FALSE(wheel->IsSpinReady());
  EXPECT_EQ(wheel->timerButtonText->text(), "00:00:01");
  Advance(TimeSpan::FromSeconds(1));
  StepSeconds(1.1);
  EXPECT_TRUE(wheel->IsSpinReady());
  EXPECT_TRUE(BadgeShown());
}

TEST_F(WheelPanelTest, AVideoSpinIgnoresTheWaitAndOneClosedEarlyGivesNoSpin) {
  SavedKeys::LastSpinTime.Set(clock->UtcNow());
  Build();
  ASSERT_FALSE(wheel->IsSpinReady());
  wheel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(false));
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(wheel->watchingRewardVideo);
  EXPECT_TRUE(NoticeShown());
  StepSeconds(3.1);
  EXPECT_FALSE(NoticeShown());

  wheel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  EXPECT_TRUE(wheel->IsSpinning());
  wheel->Spin();  // a second press during the spin: still one spin
  SpinToTheEnd();
  EXPECT_GT(menu->coins, 0);
}

// A video spin is saved as owed the moment the video ends and paid off by the flush that pays
// its prize; one that ends during another spin is offered by the spin button afterwards.
TEST_F(WheelPanelTest, AVideoSpinStaysOwedUntilItHasRunToItsEnd) {
  Build();
  OnlyPrize(2);
  wheel->Spin();  // the free spin
  StepSeconds(0.5);
  wheel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  EXPECT_EQ(SavedKeys::WheelSpinsOwed.Get(), 1);
  EXPECT_TRUE(Flushed());
  SpinToTheEnd();
  EXPECT_EQ(SavedKeys::WheelSpinsOwed.Get(), 1);
  engine.Step();
  EXPECT_TRUE(wheel->IsSpinReady());
  EXPECT_TRUE(wheel->spinButton->activeSelf());
  EXPECT_EQ(wheel->timerButtonText->text(), "Ready!");

  StepSeconds(1.1);  // no countdown left over to write over the ready text
  EXPECT_EQ(wheel->timerButtonText->text(), "Ready!");
  wheel->Spin();
  SpinToTheEnd();
  EXPECT_EQ(menu->coins, 200);
  EXPECT_EQ(SavedKeys::WheelSpinsOwed.Get(), 0);
  EXPECT_TRUE(Flushed());
  engine.Step();
  EXPECT_FALSE(wheel->IsSpinReady());
  EXPECT_EQ(wheel->timerText->text(), "Spin again in: 04:00:00");
}

TEST_F(WheelPanelTest, TheSkinPrizeUnlocksASkinOrPaysAThousandOnceEveryOneIsOwned) {
  Build();
  OnlyPrize(3);
  wheel->Spin();
  SpinToTheEnd();
  EXPECT_EQ(OwnedSkins(), 3);
  EXPECT_EQ(menu->coins, 0);

  wheel->OnNoMoreSkinToUnlock();
  wheel->Spin();
  SpinToTheEnd();
  EXPECT_EQ(OwnedSkins(), 3);
  EXPECT_EQ(menu->coins, 1000);
}

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

// The painted wheel follows the prize table: every angle of a prize's resting arc lies on the part
// that shows that prize, and each part's colour is the same all over (borders and rim aside).
TEST(WheelArtTest, EachPrizeArcRestsOnThePartPaintedForIt) {
  WheelPrizeTable table = WheelPrizeTable::Default();
  std::vector<WheelPart> parts = WheelPartsOf(table);
  ASSERT_EQ(parts.size(), 4u);
  constexpr int kSize = 128;
  TexturePtr face = PaintWheelFace(parts, kSize);
  // The face pixel that stands under the pointer at wheel angle `a`: painted a degrees clockwise
  // from the top, half way out.
  auto under = [&](float a) {
    float rad = a * 3.14159265f / 180;
    int x = static_cast<int>(kSize / 2 + 0.3f * kSize * std::sin(rad));
    int y = static_cast<int>(kSize / 2 - 0.3f * kSize * std::cos(rad));
    return face->GetPixel(x, y);
  };
  for (size_t p = 0; p < table.prizes.size(); ++p) {
    SCOPED_TRACE("prize " + std::to_string(p));
    const WheelPrize& prize = table.prizes[p];
    for (float a : {prize.fromAngle, (prize.fromAngle + prize.toAngle) / 2, prize.toAngle}) {
      int part = WheelPartAt(parts, a);
      EXPECT_EQ(parts[static_cast<size_t>(part)].prize, static_cast<int>(p)) << a;
      Color here = under(a), centre = under(parts[static_cast<size_t>(part)].Centre());
      EXPECT_NEAR(here.r, centre.r, 0.02f) << a;
      EXPECT_NEAR(here.g, centre.g, 0.02f) << a;
      EXPECT_NEAR(here.b, centre.b, 0.02f) << a;
    }
  }
}

}  // namespace
}  // namespace sprint::test
