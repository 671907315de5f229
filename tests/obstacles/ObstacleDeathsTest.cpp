// A knock-out by an obstacle is the race's obstacle death: it counts in the race controller's
// counters and in the autoplay result line.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"
#include "race/GameManager.h"
#include "race/RaceFixture.h"

namespace sprint::test {
namespace {

class ObstacleDeathsTest : public RaceTest {
 protected:
};

TEST_F(ObstacleDeathsTest, CountInTheRaceAndInTheAutoplayLine) {
  MakeRacer(0, {0.4f, 0, 10});  // the player's racer, standing on a pipe
  MakeRacer(1, {-1.6f, 0, 0});
  engine.BeginConstruction();
  auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
  gm->InitPlayers(racers);
  GameObject* pipe = GameObstacleCatalog().Find("PipeCube")->build(nullptr);
  pipe->transform().SetPosition({0, 0, 10});
  engine.EndConstruction();
  engine.Step();
  bus->QueueEvent(GameStartedEvent());

  AutoplayResult result = RunAutoplayRace(engine, 3 * 60);
  EXPECT_GE(gm->amountOfObstacleDeaths, 1);
  EXPECT_EQ(gm->amountOfRedDeaths, 0);
  EXPECT_EQ(gm->amountOfDeathTotal, gm->amountOfObstacleDeaths);
  EXPECT_EQ(result.deathsByObstacle, gm->amountOfObstacleDeaths);
  EXPECT_NE(AutoplayResultJson(result).find("\"deathsByObstacle\":" +
                                            std::to_string(gm->amountOfObstacleDeaths)),
            std::string::npos);
  EXPECT_GE(log->Count("Lost(0,obstacle)"), 1);
}

}  // namespace
}  // namespace sprint::test
