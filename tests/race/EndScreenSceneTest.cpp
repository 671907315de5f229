// The game scene's end screen as built: each test group sees what it is given, and the screen
// covers the scene's labels.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "TestNames.h"
#include "coins/CoinPanel.h"
#include "content/GameContent.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "replay/RaceRecord.h"
#include "replay/ReplaySession.h"

namespace sprint::test {
namespace {

// One row for each test group: the cohort the publisher reports, and whether its end screen ranks
// the racers on a podium or in a line of text.
struct CohortCase {
  const char* cohort;
  bool podium;
};

class EndScreenSceneTest : public ::testing::TestWithParam<CohortCase> {
 protected:
  // The cohort is set before any content is registered or a scene loaded, so whatever reads it
  // while the scene is built sees the group of this row.
  EndScreenSceneTest() : engine(QuietConfig()) {
    Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>()).cohort =
        GetParam().cohort;
    RegisterGameContent(engine);
  }
  Engine engine;
};

TEST_P(EndScreenSceneTest, ShowsItsGroupsRankingAndCoversTheNameTags) {
  SavedKeys::Level.Set(2);
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  GameManager* gm = GameManager::Instance();
  engine.Step();
  // The win is staged, not run: the flag marks racer 0 as a winner, and the queued event announces
  // it to the listeners during the frames that follow.
  gm->characterScripts[0]->hasWon = true;
  EventManager::Instance()->QueueEvent(PlayerHasWonEvent(0));
  // Six seconds at sixty frames each, which leaves time for the end screen to come up after the
  // win.
  engine.RunFrames(6 * 60);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  const bool podium = GetParam().podium;
  // Checked first because the lines below go through these pointers; a null one ends the test here
  // instead of crashing it.
  ASSERT_TRUE(gm->rankPanel && gm->rankText && gm->coinWonPanel);
  // The two forms of the ranking exclude each other: one is on exactly when the other is off.
  EXPECT_EQ(gm->rankPanel->activeInHierarchy(), podium);
  EXPECT_EQ(gm->rankText->gameObject().activeInHierarchy(), !podium);
  EXPECT_TRUE(gm->coinWonPanel->activeInHierarchy());  // every group sees what it earned
  EXPECT_TRUE(gm->coinPanel->gameObject().activeInHierarchy());
  EXPECT_EQ(gm->tripleRewardButtonMonet->activeInHierarchy(), podium);
  EXPECT_FALSE(gm->tripleRewardButton->activeInHierarchy());
  EXPECT_TRUE(gm->nextButton->activeInHierarchy());
  EXPECT_TRUE(gm->triangleIndicator->activeInHierarchy());
  if (podium) {
    EXPECT_EQ(gm->rankPlayerNameTexts[0]->text(), "Player");
  }
  for (Canvas* canvas : FindObjectsOfType<Canvas>(true))
    if (canvas->renderMode == Canvas::RenderMode::WorldSpace) {
      // World-space canvases stand among the racers, so one left on could show beside the end
      // screen. Asking for the state in the hierarchy also accepts a canvas hidden through its
      // parent.
      EXPECT_FALSE(canvas->gameObject().activeInHierarchy()) << canvas->gameObject().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cohorts, EndScreenSceneTest,
                         ::testing::Values(CohortCase{"", false}, CohortCase{"monet_level", true}),
                         [](const auto& row) {
                           // Names each run after its group, so a failure tells which row broke.
                           // Google Test takes only letters, digits and underscores in such names.
                           const auto& c = row.param;
                           return test::CaseName("cohort", c.cohort);
                         });

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

// A race played back in a window of its own says it is a replay (a band with its level and the
// date the app gives), and its end screen offers only Close.
TEST(ReplayWindowSceneTest, TheBandNamesTheReplayAndTheEndScreenOffersOnlyClose) {
  Engine engine(QuietConfig());
  Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
  RegisterGameContent(engine);
  RaceRecord race;
  // The std::nullopt entry says that the profile has no such key, which differs from a saved 0.
  race.profile = {{"Level", 3}, {"BonusLevel", std::nullopt}, {"TutorialBis", 1}};
  race.name = "Player";
  ReplaySession& session = ReplaySession::In(engine);
  // Set before the scene loads, so the date is there when the band is built.
  session.recordedAt = "2027-01-05 14:03 UTC";
  session.PlayBack(race);
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  GameManager* gm = GameManager::Instance();
  engine.Step();
  // The band hangs beside the game panel under the same canvas, so the search starts from the
  // panel's parent.
  Transform* canvas = gm->gamePanel->transform().parent();
  ASSERT_TRUE(canvas);
  Transform* bandAt = canvas->Find("ReplayBand");
  ASSERT_TRUE(bandAt);
  GameObject* band = &bandAt->gameObject();
  Text* caption = band->GetComponentInChildren<Text>();
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(),
            "\xE2\x97\x8F Replay \xC2\xB7 2027-01-05 14:03 UTC \xC2\xB7 Level \u28003");
  gm->characterScripts[0]->hasWon = true;
  EventManager::Instance()->QueueEvent(PlayerHasWonEvent(0));
  engine.RunFrames(7 * 60);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  // In a live race the next button is on at this point, as the test above expects; a replay has no
  // level to go on to.
  EXPECT_FALSE(gm->nextButton->activeInHierarchy());
  EXPECT_FALSE(gm->restartButton->activeInHierarchy());
  EXPECT_FALSE(gm->skinText->activeInHierarchy());
  // Searched for under the end panel itself, so a button of that name elsewhere in the scene would
  // not count.
  Transform* closeAt = gm->endGamePanel->transform().Find("ReplayCloseButton");
  ASSERT_TRUE(closeAt);
  GameObject* close = &closeAt->gameObject();
  EXPECT_TRUE(close->activeInHierarchy());
  EXPECT_EQ(close->GetComponentInChildren<Text>()->text(), "Close");
}

}  // namespace
}  // namespace sprint::test
