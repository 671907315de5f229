/*
 * Runs one age clock from each activation. The trigger closes when the blast time is over, while
 * the object stays on until its particles have also died, so the visible effect outlasts the
 * danger.
 */
#include "obstacles/BombBlast.h"

#include "platform/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void BombBlast::OnEnable() {
  age_ = 0;
  if (blastZone) blastZone->SetEnabled(true);
}

void BombBlast::Update() {
  Hazard::Update();
  age_ += Time::deltaTime();
  if (age_ >= blastDuration && blastZone && blastZone->isEnabled()) blastZone->SetEnabled(false);
  auto* effect = GetComponent<ParticleSystem>();
  // Without a particle effect the object switches off as soon as the blast time is over.
  if (age_ >= blastDuration && (!effect || !effect->IsAlive())) gameObject().SetActive(false);
}

void BombBlast::OnTriggerEnter(Collider& other) {
  if (Character* racer = LiveRacer(&other.gameObject())) {
    Vector3 push = RadialKnockBack(racer->transform().position(), knockBack);
    KnockOut(*racer, Guard::State, &push);
  }
}

}  // namespace sprint
