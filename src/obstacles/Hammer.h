#pragma once
// A hammer that smashes a marked spot every 4.5 s: the smash lands 2 s into the cycle, and the
// marker on the ground is red for the 2 s before it.
#include "obstacles/MarkedStrike.h"

namespace sprint {

class Hammer : public MarkedStrike {
 public:
  static constexpr Schedule kSchedule{"Smash", 2.0f, 2.16f, 4.5f, 4.5f};

  float hammerFireRate = 4.5f;  // seconds: converts the phase into the cycle's timer

 protected:
  Schedule schedule() const override { return kSchedule; }
  float fireRate() const override { return hammerFireRate; }
};

}  // namespace sprint
