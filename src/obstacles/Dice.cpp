/*
 * ActivateDice starts the roll and zeroes the timer, Update ends it by switching off the holder,
 * and a collision in between knocks the racer out.
 */
#include "obstacles/Dice.h"

#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void Dice::ActivateDice(bool isRight) {
  if (animator) animator->Play(isRight ? "RollRight" : "RollLeft", 0, startingTime);
  // A reused dice still holds its last roll's time and would otherwise switch off almost at once.
  currentTimeBeforeDeactivate = 0;
}

void Dice::Update() {
  Hazard::Update();
  currentTimeBeforeDeactivate += Time::deltaTime();
  if (currentTimeBeforeDeactivate > timeBeforeDeactivate) {
    // The parent is what the pool handed out; a dice without one switches itself off.
    Transform* holder = transform().parent();
    (holder ? holder->gameObject() : gameObject()).SetActive(false);  // back to the pool
  }
}

void Dice::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitBodyRacer(collision)) {
    // Without contact points the racer's own position stands in, so the push still leads away from
    // the dice.
    Vector3 contact = collision.contacts.empty() ? racer->transform().position()
                                                 : collision.contacts.front().point;
    Vector3 push = RadialKnockBack(contact, kKnockBack);
    KnockOut(*racer, Guard::State, &push);
  }
}

}  // namespace sprint
