#pragma once
// A big dice ejected by a moving pipe: it rolls across the lanes (to the right or to the left)
// and, after its roll, switches off its holder, which goes back to the pool. A live racer it hits
// is knocked out and thrown away from it.
#include "obstacles/Hazard.h"

namespace sprint {

class Animator;

class Dice : public Hazard {
 public:
  static constexpr float kKnockBack = 350;

  Animator* animator = nullptr;
  float startingTime = 0;              // phase of the roll animation, 0-1
  float timeBeforeDeactivate = 2.83f;  // seconds of rolling
  float currentTimeBeforeDeactivate = 0;

  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Starts a roll: called by the pipe right after switching the holder on.
  void ActivateDice(bool isRight);
};

}  // namespace sprint
