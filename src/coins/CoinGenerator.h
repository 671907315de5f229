#pragma once
// The burst of coins that fly to the coin counter when coins are paid out: ten pooled
// FlyingCoins, one every 0.04 s, each starting at a random spot around the generator. It shows
// the payment only; the balance is its owner's. Several bursts may fly at once.
#include "platform/scene/Component.h"

namespace sprint {

class Pool;
class Transform;

class CoinGenerator : public Behaviour {
 public:
  static constexpr int kCoinsPerBurst = 10;

  Ref<Pool> pool;
  Ref<Transform> coinPosition;  // where the coins fly to: the coin counter
  // How far from the generator a coin may start, along x and along y (world units).
  float spread = 10;

  void Start() override;
  void GenerateCoins();

 private:
  Routine Burst();
};

}  // namespace sprint
