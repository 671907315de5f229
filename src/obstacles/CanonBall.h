#pragma once
// A canon ball: flies straight at 5 units per second whatever it hits (its velocity is set again
// every frame) and goes back to the pool by switching itself off after its lifetime. A live racer
// it hits is knocked out and pushed along the flight; the ball flies on.
#include "obstacles/Hazard.h"

namespace sprint {

class CanonBall : public Hazard {
 public:
  static constexpr float kSpeed = 5;  // units per second
  static constexpr float kKnockBack = 250;

  Vector3 direction;  // flight direction
  Rigidbody* ownRigidbody = nullptr;
  float duration = 5;  // seconds of flight
  float currentDuration = 0;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Starts a flight: called by the canon right after switching the ball on.
  void Init(Vector3 direct);
};

}  // namespace sprint
