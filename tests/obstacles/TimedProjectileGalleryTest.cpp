// The timed and projectile tracks of the obstacle gallery: a minute of racing on each with the
// autoplay pilot at the player's controls runs without an error line, and the pooled projectiles
// stay few.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "app/AutoplayPilot.h"
#include "content/GameContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneManager.h"

namespace sprint::test {
namespace {

class TimedProjectileGalleryTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TimedProjectileGalleryTest, AMinuteWithThePilotRunsCleanly) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  // The gallery starts its race again once the player has finished: the pilot rides along in
  // every run.
  engine.scenes().AddSceneLoadedListener(
      [](const Scene&) { GameObject::Create("Pilot")->AddComponent<AutoplayPilot>(); });
  ASSERT_TRUE(engine.scenes().LoadNow("ObstacleGallery/" + GetParam()));
  engine.RunFrames(60 * 60);
  for (const LogLine& line : engine.log().Lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  ASSERT_NE(Pool::Instance(), nullptr);
  EXPECT_LT(Pool::Instance()->pooledObjects.size(), 60u) << "the pool stays small over the minute";
}

INSTANTIATE_TEST_SUITE_P(Tracks, TimedProjectileGalleryTest,
                         ::testing::Values("timed", "projectile"));

}  // namespace
}  // namespace sprint::test
