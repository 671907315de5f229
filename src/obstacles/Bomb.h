#pragma once
// A bomb on the course that explodes a few seconds after anything touches it. The first touch
// (whatever it is) starts a countdown of whole seconds; then a pooled "BombExplosion" appears just
// under it and the bomb is switched off for the rest of the race. The explosion carries the
// danger; the bomb never warns AI racers.
#include "obstacles/Hazard.h"

namespace sprint {

class Pool;

class Bomb : public Hazard {
 public:
  static constexpr const char* kExplosionKind = "BombExplosion";
  // Where the explosion appears, from the bomb's position.
  static constexpr Vector3 kExplosionOffset{0.25f, -0.4f, 0};

  bool isActivated = false;
  int timeBeforeExplosion = 3;  // whole seconds from the touch to the blast
  Ref<Pool> pool;

  void Start() override;
  // No base step: a bomb never informs AI racers.
  void OnTriggerEnter(Collider& other) override;

  // Seconds left on the fuse while it burns (for the fuse's look).
  int secondsLeft() const { return secondsLeft_; }

 private:
  Routine Countdown();
  void Explode();
  int secondsLeft_ = 0;
};

}  // namespace sprint
