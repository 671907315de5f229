/*
 * Places a coin at z 10 on the race fixture and checks who gets it. A bus listener records the
 * racer id from each collected event, while the game manager's level total shows what counts for
 * the player, so being taken and being counted are checked apart. The tests make their racers away
 * from the coin, step the engine once and then move them onto it.
 */
#include "coins/Coin.h"

#include <gtest/gtest.h>

#include "../race/RaceFixture.h"
#include "content/coins/CoinContent.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "race/GameManager.h"

namespace sprint::test {
namespace {

class CoinTest : public RaceTest {
 protected:
  CoinTest() {
    RegisterCoinTemplates(engine.templates());
    // CoinPickUp is the sole entry, which is why the first test finds its sparkle at
    // pooledObjects[0].
    GameObject::Create("Pool")->AddComponent<Pool>(
        std::vector<ObjectPoolItem>{{"CoinPickUp", 1, true}});
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    bus->AddListener(this, &CoinTest::OnCoin);
    coin = Instantiate("Coin", {0, 0, 10}, Quaternion::identity());
  }
  void OnCoin(const CoinCollectedEvent& e) { collectors.push_back(e.playerId); }

  // Puts racers on the coin in the same frame.
  void RunThrough(std::initializer_list<Character*> through) {
    for (Character* racer : through) racer->transform().SetPosition({0, 0.02f, 10});
    RunSeconds(0.1);
  }

  GameManager* gm = nullptr;
  GameObject* coin = nullptr;
  std::vector<int> collectors;
};

TEST_F(CoinTest, TakenOnceByTheFirstRacerThroughAndCountedOnlyForThePlayer) {
  Character* ai = MakeRacer(2, {0, 0.02f, 0});
  Character* player = MakeRacer(0, {1, 0.02f, 0});
  engine.Step();
  RunThrough({ai});
  EXPECT_FALSE(coin->activeSelf());
  RunThrough({player});
  EXPECT_EQ(collectors, std::vector<int>{2});
  EXPECT_EQ(gm->coinAmountForLevel, 0);
  // The pick-up sparkle plays where the coin was.
  GameObject* sparkle = Pool::Instance()->pooledObjects[0].get();
  EXPECT_TRUE(sparkle->activeSelf());
  EXPECT_NEAR(sparkle->transform().position().z, 10, 1e-4);
}

TEST_F(CoinTest, PlayerCountsOneAndAKnockedOutRacerTakesNothing) {
  Character* dead = MakeRacer(1, {0, 0.02f, 0});
  dead->gameObject().SetTag("DeadPlayer");
  Character* player = MakeRacer(0, {1, 0.02f, 0});
  engine.Step();
  RunThrough({dead});
  EXPECT_TRUE(coin->activeSelf());
  // Moved 20 units past the coin, so the player is alone on it in the second run.
  dead->transform().SetPosition({0, 0.02f, 30});
  RunThrough({player});
  EXPECT_EQ(collectors, std::vector<int>{0});
  EXPECT_EQ(gm->coinAmountForLevel, 1);
}

TEST_F(CoinTest, TwoRacersArrivingTogetherTakeItOnce) {
  Character* a = MakeRacer(0, {0, 0.02f, 0});
  Character* b = MakeRacer(3, {1, 0.02f, 0});
  engine.Step();
  RunThrough({a, b});
  // Checks the count and not the id, because either racer may win the tie.
  EXPECT_EQ(collectors.size(), 1u);
  EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace sprint::test
