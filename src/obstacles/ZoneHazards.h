#pragma once
// Obstacles that act through particles and trigger zones: water guns that spray in bursts and
// warn AI racers while they spray, fixed jets of water and streams of bubbles whose drops knock
// out any racer they hit, a wind zone that alternates calm and strong gusts for show, and jump
// pads that launch racers forward. (The void zone under the course is VoidChecker.)
#include "obstacles/Hazard.h"

namespace sprint {

class ParticleSystem;

// A drop of a spray that hits a live racer that can move stops it and knocks it out, without a
// push. Shared by the three sprays.
class SprayHazard : public Hazard {
 public:
  void OnParticleCollision(GameObject& other) override;
};

// Sprays in bursts: timeUsingWater seconds of water, then timeWithoutWater seconds of rest. AI
// racers inside its zone wait while it sprays and for one second after (the water still in the
// air); a racer that came in during the rest hears the next burst. Its first-activation step
// replaces the base one, so it never hides from the camera.
class WaterGun : public SprayHazard {
 public:
  static constexpr float kWaterInTheAir = 1;

  WaterGun() { recordsEveryRacerInside = true; }

  float timeUsingWater = 2;    // seconds, length of a burst
  float timeWithoutWater = 2;  // seconds, pause after the burst has ended
  ParticleSystem* waterParticleSystem = nullptr;

  void Start() override;

 private:
  Routine BurstCycle();
  void TellRacersInside(bool stop);
};

// A jet of water out of the track; its effect runs on its own.
class VerticalWaterGun : public SprayHazard {};

// A machine blowing bubbles across the track; its effect runs on its own.
class BubbleMachine : public SprayHazard {};

// Calm and strong gusts for show: the wind neither moves racers nor tells AI racers anything.
class WindyZone : public Hazard {
 public:
  float calmWindTime = 3;    // seconds
  float strongWindTime = 2;  // seconds
  ParticleSystem* calmWindParticle = nullptr;
  ParticleSystem* strongWindParticle = nullptr;
  bool isStrongWind = false;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;  // nothing: the wind is only seen

 private:
  Routine WindCycle();
};

// A pad that launches a racer forward by distance (the racer's jump; the launch assumes the
// 0.02 s physics step). A racer already in the air is launched again without a second jump event.
class Jumper : public Hazard {
 public:
  float distance = 6;  // units forward
  Ref<EventManager> eventManager;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sprint
