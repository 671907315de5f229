/*
 * Drives a pooled trunk from the physics step, which holds it, lets it fall, rolls it or switches
 * it off. Watcher events set the flag that this step reads. OnEnable clears what the last use left
 * behind, while the listener stays from the first activation until OnDestroy.
 */
#include "obstacles/RollingTrunk.h"

#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void RollingTrunk::Awake() {
  Hazard::Awake();
  ownRigidbody = GetComponent<Rigidbody>();
}

void RollingTrunk::OnEnable() {
  rollingTime_ = 0;
  if (!ownRigidbody) return;
  ownRigidbody->SetVelocity(Vector3::zero());  // a reused trunk drops from rest
  ownRigidbody->SetUseGravity(!counterIsWatching);
}

void RollingTrunk::Start() {
  Hazard::Start();
  listenedBus_ = Bus();
  if (listenedBus_) listenedBus_->AddListener(this, &RollingTrunk::OnCounterTurning);
}

void RollingTrunk::FixedUpdate() {
  if (!ownRigidbody) return;
  Transform& t = transform();
  if (counterIsWatching) {
    // With gravity off the body would still drift at its old speed, so it is stopped in each step;
    // on release it falls from rest.
    ownRigidbody->SetVelocity(Vector3::zero());
  } else if (t.position().y <= kFallenHeight || rollingTime_ >= maxRollingTime) {
    gameObject().SetActive(false);  // back to the pool
    return;
  } else {
    // Time spent dropping counts too, not just time on the ground.
    rollingTime_ += Time::fixedDeltaTime();
    // Only z is driven: y is kept so that gravity goes on acting, and x is cleared so that the
    // trunk cannot drift sideways.
    if (t.position().y <= kGroundHeight)
      ownRigidbody->SetVelocity({0, ownRigidbody->velocity().y, velocity.z});
  }
  t.SetRotation(Quaternion::Euler({0, 0, 90}));  // lying across the course
}

void RollingTrunk::OnDestroy() {
  Hazard::OnDestroy();
  if (listenedBus_ && listenedBus_->HasListener(this, &RollingTrunk::OnCounterTurning))
    listenedBus_->RemoveListener(this, &RollingTrunk::OnCounterTurning);
}

void RollingTrunk::OnCounterTurning(const CounterIsTurningEvent& e) {
  counterIsWatching = e.isTurningTowardPlayers;
  if (ownRigidbody) ownRigidbody->SetUseGravity(!counterIsWatching);
}

void RollingTrunk::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitBodyRacer(collision)) {
    // Uses the configured velocity, not the body's: (0, 0, -4) normalises to (0, 0, -1) and pushes
    // by (0, 0, -250), so a faster roll does not push harder.
    Vector3 push = FixedKnockBack(velocity, kKnockBack, /*normalise=*/true);
    KnockOut(*racer, Guard::State, &push);
  }
}

}  // namespace sprint
