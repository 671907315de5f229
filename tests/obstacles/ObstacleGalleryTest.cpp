// The obstacle gallery as a whole: every class of the catalog stands in it, and a minute of
// racing through it with the autoplay pilot at the player's controls runs without an error.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "app/AutoplayPilot.h"
#include "content/GameContent.h"
#include "content/obstacles/ObstacleClasses.h"
#include "core/EventManager.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"

namespace sprint::test {
namespace {

// Counts the knock-outs of the run.
class KnockOutCounter : public Behaviour {
 public:
  int byObstacle = 0;
  void Start() override { EventManager::Instance()->AddListener(this, &KnockOutCounter::OnLost); }
  void OnLost(const PlayerLostEvent& e) { byObstacle += e.isByCounter ? 0 : 1; }
};

TEST(ObstacleGalleryTest, EveryClassStandsOnItsFamilysTrack) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow("ObstacleGallery"));
  for (const auto& [name, cls] : GameObstacleCatalog().classes()) {
    Transform* row = nullptr;
    for (auto& object : engine.objects())
      if (object->name() == "Row " + cls.family) row = &object->transform();
    ASSERT_NE(row, nullptr) << cls.family;
    EXPECT_NE(row->Find(name), nullptr) << name;
  }
}

TEST(ObstacleGalleryTest, AMinuteWithThePilotRunsWithoutAnErrorAndObstaclesKnockRacersOut) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow("ObstacleGallery"));
  GameObject::Create("Pilot")->AddComponent<AutoplayPilot>();
  auto* counter = GameObject::Create("Counter")->AddComponent<KnockOutCounter>();
  auto* player = FindObjectOfType<PlayerController>();
  ASSERT_NE(player, nullptr);
  engine.RunFrames(60 * 60);
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u);
  EXPECT_EQ(engine.log().Count(LogLevel::Warning), 0u);
  for (const LogLine& line : engine.log().Lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  EXPECT_GT(counter->byObstacle, 0);
}

}  // namespace
}  // namespace sprint::test
