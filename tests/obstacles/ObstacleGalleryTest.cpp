// The obstacle gallery as a whole: every class of the catalog stands in it, and a minute of
// racing through it with the autoplay pilot at the player's controls runs without an error.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "app/Autoplay.h"
#include "app/AutoplayPilot.h"
#include "content/GameContent.h"
#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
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

TEST(ObstacleGalleryTest, AMinuteWithThePilotRunsWithoutAnErrorThroughEveryObstacle) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow("ObstacleGallery"));
  std::vector<double> reloads;
  engine.scenes().AddSceneLoadedListener(
      [&reloads](const Scene&) { reloads.push_back(Time::timeAsDouble()); });
  AttachAutoplayPilot(engine);
  ASSERT_NE(FindObjectOfType<AutoplayPilot>(), nullptr);
  Ref<KnockOutCounter> counter = GameObject::Create("Counter")->AddComponent<KnockOutCounter>();
  int knockOuts = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    engine.Step();
    if (counter) knockOuts = counter->byObstacle;
  }
  for (const LogLine& line : engine.log().Lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  EXPECT_GT(knockOuts, 0);
  // The player got through to the finish line, and the gallery started over with a pilot.
  ASSERT_FALSE(reloads.empty());
  EXPECT_NE(FindObjectOfType<AutoplayPilot>(), nullptr);
}

// The racers on the water, wind and pad track: sprays and pads act on them without an error.
TEST(ObstacleGalleryTest, AMinuteOnTheZoneTrackRunsWithoutAnError) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow("ObstacleGallery/zone"));
  AttachAutoplayPilot(engine);
  Ref<KnockOutCounter> counter = GameObject::Create("Counter")->AddComponent<KnockOutCounter>();
  int knockOuts = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    engine.Step();
    if (counter) knockOuts = counter->byObstacle;
  }
  for (const LogLine& line : engine.log().Lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  EXPECT_GT(knockOuts, 0);  // the sprays hit
}

}  // namespace
}  // namespace sprint::test
