/*
 * Init gives the ball its direction and a fresh lifetime, which a reused ball needs because its
 * counter still holds the last flight. Update then renews the velocity until time runs out.
 */
#include "obstacles/CanonBall.h"

#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "racers/Character.h"

namespace sprint {

void CanonBall::Awake() {
  Hazard::Awake();
  ownRigidbody = GetComponent<Rigidbody>();
}

void CanonBall::Init(Vector3 direct) {
  direction = direct;
  if (ownRigidbody) ownRigidbody->SetVelocity(direct * kSpeed);
  currentDuration = 0;
}

void CanonBall::Update() {
  Hazard::Update();
  currentDuration += Time::deltaTime();
  if (currentDuration >= duration) {
    gameObject().SetActive(false);  // back to the pool
    return;
  }
  // Undoes any slowing or deflection by a collision; the default 5 seconds make a flight of about
  // 25 units.
  if (ownRigidbody) ownRigidbody->SetVelocity(direction * kSpeed);
}

void CanonBall::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitBodyRacer(collision)) {
    Vector3 push = FixedKnockBack(direction, kKnockBack, /*normalise=*/true);
    KnockOut(*racer, Guard::State, &push);
  }
}

}  // namespace sprint
