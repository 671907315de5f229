// The game scene's end screen as built: each test group sees what it is given, and the screen
// covers the scene's labels.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "coins/CoinPanel.h"
#include "content/GameContent.h"
#include "core/EventManager.h"
#include "core/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "racers/Character.h"

namespace sprint::test {
namespace {

struct CohortCase {
  const char* cohort;
  bool podium;
};

class EndScreenSceneTest : public ::testing::TestWithParam<CohortCase> {
 protected:
  EndScreenSceneTest() : engine(QuietConfig()) {
    Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>()).cohort =
        GetParam().cohort;
    RegisterGameContent(engine);
  }
  ~EndScreenSceneTest() override { GameManager::Instance = nullptr; }
  Engine engine;
};

TEST_P(EndScreenSceneTest, ShowsItsGroupsRankingAndCoversTheNameTags) {
  SavedKeys::Level.Set(2);
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  GameManager* gm = GameManager::Instance;
  engine.Step();
  gm->characterScripts[0]->hasWon = true;
  EventManager::Instance()->QueueEvent(PlayerHasWonEvent(0));
  engine.RunFrames(6 * 60);
  ASSERT_TRUE(gm->endScreenHasAppeared);
  const bool podium = GetParam().podium;
  ASSERT_TRUE(gm->rankPanel && gm->rankText && gm->coinWonPanel);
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
      EXPECT_FALSE(canvas->gameObject().activeInHierarchy()) << canvas->gameObject().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cohorts, EndScreenSceneTest,
                         ::testing::Values(CohortCase{"", false}, CohortCase{"monet_level", true}));

}  // namespace
}  // namespace sprint::test
