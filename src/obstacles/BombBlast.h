#pragma once
// What a bomb's explosion does to racers: for a moment after it appears, a live racer inside its
// blast sphere is knocked out and thrown away from its centre. It goes back to the pool (by
// switching itself off) once its effect has died away.
#include "obstacles/Hazard.h"

namespace sprint {

class SphereCollider;

class BombBlast : public Hazard {
 public:
  float blastDuration = 0.25f;  // seconds during which the blast knocks racers out
  float knockBack = 350;
  SphereCollider* blastZone = nullptr;  // a trigger

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnStillInside(Collider& racerCollider) override { OnTriggerEnter(racerCollider); }

 private:
  float age_ = 0;
};

}  // namespace sprint
