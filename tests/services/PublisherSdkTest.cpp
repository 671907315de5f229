#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "TestEngine.h"
#include "platform/Time.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalPublisherSdk.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/RewardedVideoOverlay.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NoticePanel.h"
#include "platform/ui/Text.h"

namespace sprint {
namespace {

class LocalPublisherTest : public ::testing::Test {
 protected:
  // Declared before sdk because members are initialised in this order, and the publisher is
  // installed into the services of a running engine.
  Engine engine{test::QuietConfig()};
  LocalPublisherSdk& sdk =
      Services::Current().SetPublisher(std::make_unique<LocalPublisherSdk>(LocalPublisherSettings{
          .consentApplies = false, .rewardedVideoAvailable = true, .rewardedVideoSeconds = 3}));
  // Empty until a callback answers, which keeps "no answer yet" apart from "not watched". An empty
  // optional does not equal false, so comparing it with false also proves that the callback ran.
  std::optional<bool> answer;

  // Sixty frames make a second. The 0.5 rounds to the nearest frame before the cast cuts off the
  // fraction: 1.6 s gives 96.5, so 96 frames.
  void Seconds(double s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(LocalPublisherTest, RewardedVideoCountsDownInRealTimeWhilePaused) {
  Time::SetTimeScale(0);
  Publisher::Get().ShowRewardedVideo([this](bool watched) { answer = watched; });
  ASSERT_NE(sdk.currentVideo(), nullptr);
  EXPECT_FALSE(Publisher::Get().IsRewardedVideoAvailable());
  EXPECT_EQ(sdk.currentVideo()->label(), "Reward in 3 s");
  // 1.5 of the 3 seconds are left and the label says 2: it rounds up. The next 1.6 s bring the
  // total to 3.1, just past the end.
  Seconds(1.5);
  EXPECT_EQ(sdk.currentVideo()->label(), "Reward in 2 s");
  EXPECT_FALSE(answer.has_value());
  Seconds(1.6);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(*answer);
  // The answer comes first; the overlay is only expected to be gone after one more frame.
  engine.Step();
  EXPECT_EQ(sdk.currentVideo(), nullptr);
  EXPECT_TRUE(Publisher::Get().IsRewardedVideoAvailable());
}

TEST_F(LocalPublisherTest, ClosingTheVideoEarlyReportsNotWatchedOnce) {
  int calls = 0;
  Publisher::Get().ShowRewardedVideo([&](bool watched) {
    ++calls;
    answer = watched;
  });
  Seconds(1);
  sdk.currentVideo()->Close();
  // Runs well past the 3 seconds the video would have lasted, so a countdown still alive after
  // Close would call back a second time.
  Seconds(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer, false);

  // A second request while one is on screen is refused at once.
  Publisher::Get().ShowRewardedVideo([](bool) {});
  std::optional<bool> refused;
  // No frame runs before the check, so the refusal must arrive inside the call itself.
  Publisher::Get().ShowRewardedVideo([&](bool watched) { refused = watched; });
  EXPECT_EQ(refused, false);
}

TEST_F(LocalPublisherTest, OverlayIsALabelledScreenWhoseCloseButtonEndsTheVideo) {
  Publisher::Get().ShowRewardedVideo([this](bool watched) { answer = watched; });
  GameObject& overlay = sdk.currentVideo()->gameObject();
  ASSERT_NE(overlay.GetComponent<Canvas>(), nullptr);
  std::vector<std::string> texts;
  for (Text* t : overlay.GetComponentsInChildren<Text>()) texts.push_back(t->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), RewardedVideoOverlay::kTitle), texts.end());
  Seconds(1.1);
  // The labels are gathered afresh, as the vector holds copies of the texts from before the
  // countdown moved.
  texts.clear();
  for (Text* t : overlay.GetComponentsInChildren<Text>()) texts.push_back(t->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Reward in 2 s"), texts.end());

  // Its close button reports not watched.
  auto buttons = overlay.GetComponentsInChildren<Button>();
  ASSERT_EQ(buttons.size(), 1u);
  buttons[0]->onClick.Invoke();
  EXPECT_EQ(answer, false);
  engine.Step();
  EXPECT_EQ(sdk.currentVideo(), nullptr);
}

TEST_F(LocalPublisherTest, InterstitialPacingIsHonoured) {
  Publisher::Get().SetInterstitialConditions({45, 45, 3});
  struct Step {
    double wait;       // seconds to run before the request
    int gamesStarted;  // games reported before the request
    bool shown;
  };
  // Waits add up, and games count from the last interstitial shown. Once the first has been shown,
  // either condition is enough: at 96 s the 50 s gap allows one after only two games, and at 106 s
  // three games allow one after only 10 s.
  const Step steps[] = {
      {10, 1, false},  // 10 s: before the first delay
      {30, 1, false},  // 40 s
      {6, 1, true},    // 46 s: the first
      {20, 1, false},  // 20 s after it, one game
      {20, 1, false},  // 40 s after it, two games
      {10, 0, true},   // 50 s after it
      {5, 1, false},   // one game since
      {5, 2, true},    // three games since: no more may go by
      {1, 0, false},
  };
  int expectedShown = 0;
  for (const Step& step : steps) {
    Seconds(step.wait);
    for (int g = 0; g < step.gamesStarted; ++g) Publisher::Get().OnGameStarted();
    EXPECT_EQ(Publisher::Get().ShowInterstitial(), step.shown)
        << "at " << engine.time().unscaledTime << " s";
    expectedShown += step.shown;
  }
  EXPECT_EQ(sdk.interstitialsShown(), expectedShown);
  // Asked at the same moment as the last row, which was refused with 1 s and no game since the
  // previous one, so only the flag can explain the yes.
  EXPECT_TRUE(Publisher::Get().ShowInterstitial(true));  // conditions ignored
}

TEST_F(LocalPublisherTest, CohortBannerCrossPromoAndConsent) {
  EXPECT_EQ(Publisher::Get().playerCohort(), "");
  Publisher::Get().ShowBanner();
  Publisher::Get().ShowCrossPromo();
  Publisher::Get().HideCrossPromo();
  EXPECT_TRUE(sdk.bannerShown());
  EXPECT_FALSE(sdk.crossPromoShown());
  Publisher::Get().IsConsentApplicable([this](bool applies) { answer = applies; });
  EXPECT_EQ(answer, false);
  // The setting is read at each request, so changing it on the live object alters the next answer.
  sdk.settings().consentApplies = true;
  Publisher::Get().IsConsentApplicable([this](bool applies) { answer = applies; });
  EXPECT_EQ(answer, true);

  // The consent screens are notices that one button closes; a second request replaces the first.
  Publisher::Get().ShowConsentSettings();
  Publisher::Get().ShowConsentSettings();
  engine.Step();
  // Counts the panels in the whole scene, since a lookup by title alone could not tell one notice
  // from two.
  EXPECT_EQ(FindObjectsOfType<NoticePanel>().size(), 1u);
  NoticePanel* notice = NoticePanel::Find(LocalPublisherSdk::kConsentSettingsTitle);
  ASSERT_NE(notice, nullptr);
  notice->gameObject().GetComponentInChildren<Button>()->onClick.Invoke();
  engine.Step();
  EXPECT_EQ(NoticePanel::Find(LocalPublisherSdk::kConsentSettingsTitle), nullptr);
}

TEST(PublisherFrontDoorTest, CohortComesFromTheCommandLineAndFakesRecord) {
  EngineConfig config = test::QuietConfig();
  config.cohort = "less_ads";
  Engine engine{config};
  EXPECT_EQ(Publisher::Get().playerCohort(), "less_ads");

  // Replaces the publisher that carried the cohort, which is why the cohort is checked before this
  // line.
  auto& fake = Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
  Publisher::Get().OnGameFinished(true, 2);
  std::optional<bool> watched;
  Publisher::Get().ShowRewardedVideo([&](bool w) { watched = w; });
  EXPECT_TRUE(fake.videoPending());
  // The fake holds the callback until the test completes the video, so no frames are needed.
  // Completing it adds no entry to the list of calls below.
  EXPECT_TRUE(fake.CompleteRewardedVideo(true));
  EXPECT_EQ(watched, true);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"GameFinished(true,2)", "ShowRewardedVideo"}));
}

}  // namespace
}  // namespace sprint
