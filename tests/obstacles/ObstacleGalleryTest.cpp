// The obstacle gallery as a whole: every class of the catalog stands in it, and a minute of
// racing on each family's track with the autoplay pilot at the player's controls runs without an
// error line, with the pooled projectiles staying few.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "app/Autoplay.h"
#include "app/AutoplayPilot.h"
#include "content/GameContent.h"
#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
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

// A minute on one family's track with the autoplay pilot at the player's controls.
struct TrackCase {
  const char* family;
  bool knocksOut;       // its obstacles knock racers out within the minute
  bool playerFinishes;  // the player gets through and the gallery starts over, pilot and all
};

class GallerySmokeTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(GallerySmokeTest, AMinuteWithThePilotRunsWithoutAnErrorAndThePoolStaysSmall) {
  const TrackCase& c = GetParam();
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow(std::string("ObstacleGallery/") + c.family));
  int reloads = 0;
  engine.scenes().AddSceneLoadedListener([&reloads](const Scene&) { ++reloads; });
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
  if (c.knocksOut) {
    EXPECT_GT(knockOuts, 0);
  }
  if (c.playerFinishes) {
    EXPECT_GT(reloads, 0);
    EXPECT_NE(FindObjectOfType<AutoplayPilot>(), nullptr);
  }
  ASSERT_NE(Pool::Instance(), nullptr);
  EXPECT_LT(Pool::Instance()->pooledObjects.size(), 60u) << "the pool stays small over the minute";
}

// The contact track is the gallery's first; the zone track's sprays hit; the timed and
// projectile tracks fire pooled projectiles all minute.
INSTANTIATE_TEST_SUITE_P(Tracks, GallerySmokeTest,
                         ::testing::Values(TrackCase{"contact", true, true},
                                           TrackCase{"zone", true, false},
                                           TrackCase{"timed", false, false},
                                           TrackCase{"projectile", false, false}),
                         [](const auto& row) { return std::string(row.param.family); });

}  // namespace
}  // namespace sprint::test
