#pragma once
// The shared shape of the obstacles that strike a marked spot on a fixed cycle (the hammer and
// the falling rock). A timed sequence runs from the first activation for as long as the obstacle
// is on: the strike animation is played from the obstacle's phase, the ground marker is red for
// the warning before the impact and turns white once the impact is over, and the impact effect
// plays as the strike lands. A racer that touches the striking part is knocked out (state guard, no
// push).
//
// The cycle is fixed in seconds; the fire rate only converts the phase (0-1) into seconds, as the
// strike animation is one cycle long.
#include <string>

#include "obstacles/Hazard.h"
#include "platform/math/Color.h"

namespace sprint {

class Animator;
class ParticleSystem;
class SpriteRenderer;

class MarkedStrike : public Hazard {
 public:
  // The moments of one cycle, in seconds from its start.
  struct Schedule {
    const char* strikeState;  // the animator state of one cycle
    float impact;             // the strike lands: the impact effect plays
    float impactEffectEnd;    // the impact is over: the marker turns white
    float warning;            // the marker turns red again for the next strike
    float cycle;              // the cycle's length
  };

  Animator* animator = nullptr;
  SpriteRenderer* hitLocationSprite = nullptr;  // the ground marker
  ParticleSystem* hitParticle = nullptr;        // the impact effect
  float startingTime = 0;                       // phase, 0-1
  Color WhiteColor = Color(1, 1, 1, 0.8f);
  Color redColor = Color(1, 0.15f, 0.1f, 0.85f);

  void Start() override;
  void OnEnable() override;
  void OnCollisionEnter(const Collision& collision) override;

  // The cycle's timer: seconds since the cycle started (for tests and the gallery).
  float cycleTime() const { return t_; }

 protected:
  virtual Schedule schedule() const = 0;
  virtual float fireRate() const = 0;

 private:
  Routine Cycle();
  Routine WaitUntil(float moment);
  void SetMarker(const Color& colour);
  void PlayStrike(float normalizedTime);

  float t_ = 0;
  RoutineHandle cycle_;
};

}  // namespace sprint
