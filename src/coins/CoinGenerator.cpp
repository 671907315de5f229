/*
 * Sends out pooled coins one at a time from a routine, giving each its start, parent and goal.
 * Every GenerateCoins call starts a routine of its own, so overlapping bursts draw on the same
 * pool.
 */
#include "coins/CoinGenerator.h"

#include "coins/FlyingCoin.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void CoinGenerator::Start() {
  pool = Pool::Instance();
}

void CoinGenerator::GenerateCoins() {
  StartRoutine(Burst());
}

Routine CoinGenerator::Burst() {
  if (!pool) pool = Pool::Instance();
  for (int i = 0; i < kCoinsPerBurst; ++i) {
    GameObject* coin = pool ? pool->GetPooledObject("FlyingCoin") : nullptr;
    if (coin) {
      float u = Random::Range(-spread, spread);
      float v = Random::Range(-spread, spread);
      // Must come before Init, which takes the coin's current position as the start of its flight.
      coin->transform().SetPosition(transform().position() + Vector3(u, v, 0));
      coin->transform().SetParent(&transform());
      coin->transform().SetLocalScale(Vector3::one());
      if (auto* flying = coin->GetComponent<FlyingCoin>())
        flying->Init(coinPosition ? coinPosition->position() : transform().position());
      coin->SetActive(true);
    }
    // Waits even when the pool gave no coin, so the burst keeps its rhythm.
    co_await Seconds(0.04);
  }
}

}  // namespace sprint
