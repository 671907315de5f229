/*
 * Drives particle hazards and jump pads on top of the shared Hazard base. The water gun and the
 * wind zone run endless routines, begun in Start, that switch effects and flags between waits,
 * while sprays and pads react to single hits or entries. The water routine also tells the AI
 * racers recorded in charactersInHazard when to stop and when to go on.
 */
#include "obstacles/ZoneHazards.h"

#include "platform/events/EventManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/Character.h"

namespace sprint {

void SprayHazard::OnParticleCollision(GameObject& other) {
  if (Character* racer = LiveRacer(&other)) KnockOut(*racer, Guard::Control, nullptr);
}

// ---- water gun ----

void WaterGun::Start() {
  // Replaces the base step: no camera hiding for a water gun.
  StartRoutine(BurstCycle());
}

// With the default times one round lasts 5 s: 2 s of spray, 1 s for the last drops, 2 s of rest.
// AI racers are held for the first 3 s, though playerShouldStop drops after 2.
Routine WaterGun::BurstCycle() {
  for (;;) {
    if (waterParticleSystem) waterParticleSystem->Play();
    playerShouldStop = true;
    TellRacersInside(true);
    co_await Seconds(timeUsingWater);
    if (waterParticleSystem) waterParticleSystem->Stop();
    playerShouldStop = false;
    co_await Seconds(kWaterInTheAir);
    TellRacersInside(false);
    co_await Seconds(timeWithoutWater);
  }
}

void WaterGun::TellRacersInside(bool stop) {
  // A copy: a racer's decision must not change the list being walked.
  std::vector<AIController*> inside = charactersInHazard;
  for (AIController* ai : inside) {
    if (stop)
      ai->AddHazardToStopFrom(this);
    else
      ai->RevoveHazardToStopFrom(this);
  }
}

// ---- wind ----

void WindyZone::Start() {
  Hazard::Start();
  if (calmWindParticle) calmWindParticle->Play();
  StartRoutine(WindCycle());
}

void WindyZone::OnTriggerEnter(Collider&) {}

// The strong effect starts one second before isStrongWind is set; with the defaults it plays for 3
// s of a 6 s round.
Routine WindyZone::WindCycle() {
  for (;;) {
    if (strongWindParticle) strongWindParticle->Stop();
    isStrongWind = false;
    co_await Seconds(calmWindTime);
    if (strongWindParticle) strongWindParticle->Play();
    co_await Seconds(1);
    if (calmWindParticle) {
      // Restarting the calm effect: off and on again, then played.
      GameObject& calm = calmWindParticle->gameObject();
      calm.SetActive(false);
      calm.SetActive(true);
      calmWindParticle->Play();
    }
    isStrongWind = true;
    co_await Seconds(strongWindTime);
  }
}

// ---- jump pad ----

void Jumper::Start() {
  Hazard::Start();
  if (!eventManager) eventManager = EventManager::Instance();
}

void Jumper::OnTriggerEnter(Collider& other) {
  Hazard::OnTriggerEnter(other);
  if (!other.gameObject().CompareTag("Player")) return;
  Character* racer = other.gameObject().GetComponent<Character>();
  if (!racer) return;
  // Tested before the launch, so it reflects the racer's state on entering the pad.
  if (!racer->IsJumping() && eventManager)
    eventManager->QueueEvent(PlayerJumpingEvent(racer->GetPlayerId(), transform().position()));
  racer->JumperJump(distance);
}

}  // namespace sprint
