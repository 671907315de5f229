#pragma once
// A rock that falls on a marked spot every 3 s: it lands 0.33 s into the cycle, and the marker on
// the ground is red from 2.4 s until the next landing (0.93 s of warning).
#include "obstacles/MarkedStrike.h"

namespace sprint {

class FallingRock : public MarkedStrike {
 public:
  static constexpr Schedule kSchedule{"Fall", 0.33f, 0.5f, 2.4f, 3.0f};

  float fallingRockFireRate = 3;  // seconds: converts the phase into the cycle's timer

 protected:
  Schedule schedule() const override { return kSchedule; }
  float fireRate() const override { return fallingRockFireRate; }
};

}  // namespace sprint
