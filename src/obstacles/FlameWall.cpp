/*
 * Alternates between a timed pause and a fire that lasts as long as its particle effect plays. The
 * warning flag goes up once per pause, and lighting off takes it back, disables the collider and
 * restarts the timer, so each cycle begins from the same state.
 */
#include "obstacles/FlameWall.h"

#include "platform/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "racers/AIController.h"
#include "racers/Character.h"

namespace sprint {

FlameWall::FlameWall() {
  recordsEveryRacerInside = true;
}

void FlameWall::Start() {
  Hazard::Start();
  LightOffWall();
}

void FlameWall::Update() {
  Hazard::Update();
  if (fireIsOn) {
    // With no flame effect set, the fire goes out on the next update.
    if (!flameWall || !flameWall->isPlaying()) LightOffWall();
    return;
  }
  currentTimeBetweenTwoFlameWalls += Time::deltaTime();
  // With a pause of 3 seconds the warning comes just after 2; the flag keeps it from repeating
  // each frame.
  if (!playerShouldStop &&
      currentTimeBetweenTwoFlameWalls > timeBetweenTwoFlameWalls - kWarningLead)
    WarnRacers();
  if (currentTimeBetweenTwoFlameWalls >= timeBetweenTwoFlameWalls) LightUpWall();
}

void FlameWall::WarnRacers() {
  playerShouldStop = true;
  // Racers entering after this get the warning from Hazard::OnTriggerEnter, which sees the raised
  // flag.
  for (AIController* ai : charactersInHazard) ai->AddHazardToStopFrom(this);
}

void FlameWall::LightOffWall() {
  if (flameCollider) flameCollider->SetEnabled(false);
  playerShouldStop = false;
  for (AIController* ai : charactersInHazard) ai->RevoveHazardToStopFrom(this);
  currentTimeBetweenTwoFlameWalls = 0;
  fireIsOn = false;
}

void FlameWall::LightUpWall() {
  if (flameWall) flameWall->Play();
  if (flameCollider) flameCollider->SetEnabled(true);
  fireIsOn = true;
}

void FlameWall::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitColliderRacer(collision))
    KnockOut(*racer, Guard::None, nullptr, /*preventMoving=*/false);
}

}  // namespace sprint
