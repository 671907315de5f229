// What the balance lab reads of a race: the obstacle class a knock-out is filed under, and a
// whole race's sections adding up to the race's own counts.
#include "app/RaceLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "app/Autoplay.h"
#include "content/GameContent.h"
#include "obstacles/Hazard.h"
#include "obstacles/VoidChecker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"

namespace sprint::test {
namespace {

TEST(RaceLogTest, AKnockOutIsFiledUnderTheClassPlacedInTheSection) {
  Engine engine(QuietConfig());
  GameObject* section = GameObject::Create("Platform_7");
  // A gate placed in the section, its hazard on a blade two levels down.
  GameObject* gate = GameObject::Create("SeaGate", &section->transform());
  GameObject* arm = GameObject::Create("Arm", &gate->transform());
  GameObject* blade = GameObject::Create("Blade", &arm->transform());
  blade->AddComponent<Hazard>();
  auto* bladeBox = blade->AddComponent<BoxCollider>();
  // A ball that flies free of any section keeps its own name.
  GameObject* ball = GameObject::Create("CanonBall");
  ball->AddComponent<Hazard>();
  auto* ballBox = ball->AddComponent<BoxCollider>();
  GameObject* edge = GameObject::Create("Edge", &section->transform());
  edge->AddComponent<VoidChecker>();
  auto* edgeBox = edge->AddComponent<BoxCollider>();
  GameObject* wall = GameObject::Create("Wall", &section->transform());
  auto* wallBox = wall->AddComponent<BoxCollider>();
  struct Case {
    const char* what;
    Collider* collider;
    const char* filedAs;
  };
  const Case cases[] = {
      {"a part deep in a placed obstacle", bladeBox, "SeaGate"},
      {"a projectile outside the sections", ballBox, "CanonBall"},
      {"the void beside the course", edgeBox, "Fall"},
      {"a wall, no obstacle", wallBox, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RaceLog::ObstacleClassOf(*c.collider), c.filedAs) << c.what;
}

class RaceLogRaceTest : public ::testing::Test {
 protected:
  RaceLogRaceTest() : engine(QuietConfig()) {
    RegisterGameContent(engine);
    SavedKeys::Level.Set(3);  // a level file's four sections
  }
  Engine engine;
};

TEST_F(RaceLogRaceTest, SectionsAddUpToTheRacesOwnCounts) {
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  PilotSettings settings;
  settings.style = PilotStyle::Reckless;  // knocked out by the watcher and by obstacles
  settings.logsRace = true;
  AttachAutoplayPilot(engine, settings);
  AutoplayResult result = RunAutoplayRace(engine);
  ASSERT_TRUE(result.finished);
  auto line =
      nlohmann::json::parse(RaceLineWithSections(engine, AutoplayResultJson(result), settings));
  EXPECT_EQ(line["pilot"], "reckless");
  EXPECT_EQ(line["level"], 3);
  ASSERT_EQ(line["sections"].size(), 4u);
  EXPECT_EQ(line["course"].size(), 4u);
  int watcher = 0, obstacles = 0, coins = 0;
  double seconds = 0;
  for (const auto& section : line["sections"]) {
    watcher += section["watcher"].get<int>();
    for (const auto& [cls, n] : section["knockouts"].items()) obstacles += n.get<int>();
    coins += section["coins"].get<int>();
    seconds += section["seconds"].get<double>();
    EXPECT_GT(section["seconds"].get<double>(), 0) << section.dump();
  }
  EXPECT_GT(watcher, 0);
  EXPECT_EQ(watcher, result.deathsByWatcher);
  EXPECT_EQ(obstacles, result.deathsByObstacle);
  EXPECT_EQ(coins, result.coinsCollected);
  EXPECT_NEAR(seconds, line["raceTime"].get<double>(), 0.01);
}

}  // namespace
}  // namespace sprint::test
