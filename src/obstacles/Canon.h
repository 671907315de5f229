#pragma once
// A canon beside the course that fires balls across the lanes every fireRate seconds. Balls come
// from the scene's pool: a canon whose own yaw is exactly 0 fires towards -x, any other towards
// +x. The canon itself touches no racer.
#include "obstacles/Hazard.h"

namespace sprint {

class Animator;
class Pool;

class Canon : public Hazard {
 public:
  static constexpr const char* kBallKind = "CanonBall";

  Ref<Pool> pool;
  Animator* animator = nullptr;
  float fireRate = 3;              // seconds between shots
  Transform* firePoint = nullptr;  // where balls appear
  float startingT = 0;             // seconds: the shot timer's value at first activation
  float currentT = 0;              // seconds: the shot timer

  void Start() override;
  void Update() override;

  // The flight direction of this canon's balls.
  Vector3 FireDirection() const;

 private:
  void Fire();
};

}  // namespace sprint
