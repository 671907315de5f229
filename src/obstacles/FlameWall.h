#pragma once
// A wall of fire that lights up at intervals. While it is out a timer counts; a second before
// the fire starts, AI racers inside its zone are told to wait in front of it, and they are told
// that they may go once it has gone out. The fire lasts one run of its flame effect; a racer that
// touches the burning collider is knocked out (OnDying alone: an invincible racer is spared).
//
// The wall keeps track of every AI racer in its zone, also of those that came in while the fire
// was out and no warning stood: they are the ones the next warning is for.
#include "obstacles/Hazard.h"

namespace sprint {

class BoxCollider;
class ParticleSystem;

class FlameWall : public Hazard {
 public:
  // Seconds of warning that AI racers get before the fire starts.
  static constexpr float kWarningLead = 1;

  float timeBetweenTwoFlameWalls = 3;  // seconds between the end of one fire and the next
  float currentTimeBetweenTwoFlameWalls = 0;
  ParticleSystem* flameWall = nullptr;   // the fire
  BoxCollider* flameCollider = nullptr;  // burns while the fire is on
  bool fireIsOn = false;

  FlameWall();
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void LightOffWall();
  void LightUpWall();

 private:
  void WarnRacers();
};

}  // namespace sprint
