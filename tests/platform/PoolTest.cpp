/*
 * Checks how a pool builds its stock, which object a request returns, and when it grows or runs
 * out. The fixture registers a template per kind, then builds a pool of two coins that may grow
 * and one ball that may not, so the list starts as coin, coin, ball. A request claims nothing: the
 * caller takes an object by switching it on and hands it back by switching it off.
 */
#include "platform/scene/Pool.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace sprint {
namespace {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates name their roots like copies do; the pool gives them the kind name.
    for (const char* kind : {"CoinPickUp", "CanonBall"}) {
      std::string name = kind;
      // The stored function outlives this pass of the loop, so it holds its own copy of the name.
      engine.templates().Register(
          name, [name](Transform* parent) { return GameObject::Create(name + "(Clone)", parent); });
    }
    pool = GameObject::Create("Pool")->AddComponent<Pool>(std::vector<ObjectPoolItem>{
        {"CoinPickUp", 2, true},
        {"CanonBall", 1, false},
    });
  }

  Engine engine{test::QuietConfig()};
  Pool* pool = nullptr;
};

TEST_F(PoolTest, CreationMakesTheStartingAmountsSwitchedOffAndNamedByKind) {
  EXPECT_EQ(Pool::Instance(), pool);
  ASSERT_EQ(pool->pooledObjects.size(), 3u);
  const char* names[] = {"CoinPickUp", "CoinPickUp", "CanonBall"};
  for (size_t i = 0; i < 3; ++i) {
    GameObject* object = pool->pooledObjects[i].get();
    EXPECT_EQ(object->name(), names[i]);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform().parent(), nullptr);
  }
}

TEST_F(PoolTest, RequestReturnsTheFirstFreeObjectUntilItIsSwitchedOn) {
  GameObject* first = pool->GetPooledObject("CoinPickUp");
  EXPECT_EQ(first, pool->pooledObjects[0].get());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool->GetPooledObject("CoinPickUp"), first);  // not switched on yet: same object
  first->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject("CoinPickUp"), pool->pooledObjects[1].get());
  first->SetActive(false);  // handed back
  EXPECT_EQ(pool->GetPooledObject("CoinPickUp"), first);
}

TEST_F(PoolTest, ExpandableKindGrowsAndOtherKindsRunOut) {
  // Each coin is switched on before the next request, or every pass would get the same one. The
  // two starting coins serve passes 1 and 2, so passes 3 and 4 have to grow the pool.
  for (int i = 0; i < 4; ++i) {
    GameObject* coin = pool->GetPooledObject("CoinPickUp");
    ASSERT_NE(coin, nullptr);
    coin->SetActive(true);
  }
  EXPECT_EQ(pool->pooledObjects.size(), 5u);  // 3 made at creation, 2 grown
  EXPECT_EQ(pool->pooledObjects.back()->name(), "CoinPickUp");

  pool->GetPooledObject("CanonBall")->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject("CanonBall"), nullptr);
  EXPECT_EQ(pool->GetPooledObject("canonball"), nullptr);  // names match exactly
  EXPECT_EQ(pool->GetPooledObject("Unknown"), nullptr);
  EXPECT_EQ(pool->pooledObjects.size(), 5u);
}

TEST_F(PoolTest, SwitchedOnObjectUnderASwitchedOffParentCountsAsFree) {
  GameObject* generator = GameObject::Create("CoinGenerator");
  GameObject* coin = pool->GetPooledObject("CoinPickUp");
  coin->transform().SetParent(&generator->transform());
  coin->SetActive(true);
  // The coin's own switch stays on and only its parent makes it inactive, so a request has to
  // judge by the whole chain, not by activeSelf.
  generator->SetActive(false);
  EXPECT_EQ(pool->GetPooledObject("CoinPickUp"), coin);
}

}  // namespace
}  // namespace sprint
