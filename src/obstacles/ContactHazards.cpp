/*
 * Turns collisions into knock-outs with a push. Radial obstacles and sea gates share one helper
 * that pushes away from the pivot, the glove uses a push worked out beforehand, and the blade
 * reads its body's velocity at the moment of the hit. The base Start and Update calls keep the
 * hiding near the camera working.
 */
#include "obstacles/ContactHazards.h"

#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

namespace {

// The radial variant: tested on the hit body, state guard, thrown away from the pivot. A
// collision without contact points (never seen in practice) pushes nowhere.
void RadialHit(const Hazard& hazard, const Collision& collision) {
  Character* racer = Hazard::HitBodyRacer(collision);
  if (!racer) return;
  Vector3 contact =
      collision.contacts.empty() ? hazard.transform().position() : collision.contacts.front().point;
  Vector3 push = hazard.RadialKnockBack(contact, kRadialKnockBack);
  Hazard::KnockOut(*racer, Hazard::Guard::State, &push);
}

}  // namespace

// ---- radial obstacles ----

void RadialAnimatedHazard::Start() {
  Hazard::Start();
  if (animator) animator->Play(StateName(), 0, startingTime);
}

void RadialAnimatedHazard::OnCollisionEnter(const Collision& collision) {
  RadialHit(*this, collision);
}

void SeaGate::Start() {
  Hazard::Start();
  // Sets the phase once: startingT 45 at rotateSpeed 2 begins the gate 90 degrees on.
  transform().Rotate({rotateSpeed * startingT, 0, 0});
}

void SeaGate::Update() {
  Hazard::Update();
  transform().Rotate({rotateSpeed, 0, 0});
}

void SeaGate::OnCollisionEnter(const Collision& collision) {
  RadialHit(*this, collision);
}

// ---- boxing glove ----

void BoxingGlove::Awake() {
  Hazard::Awake();
  if (animator) animator->Play("Punch", 0, startingTime);
  TakeDirection();
}

void BoxingGlove::OnReversed() {
  // ReverseObstacle calls this after turning the root, so the parent's new yaw is the one read.
  TakeDirection();
}

void BoxingGlove::TakeDirection() {
  Transform* parent = transform().parent();
  bool turned = parent && parent->eulerAngles().y != 0;
  // Both directions have length 1, so the push is 500 without normalising.
  direction =
      FixedKnockBack(turned ? Vector3(-1, 0, 0) : Vector3(1, 0, 0), kBoxingGlovePunch, false);
}

void BoxingGlove::OnCollisionEnter(const Collision& collision) {
  Character* racer = HitBodyRacer(collision);
  if (!racer) return;
  Vector3 push = direction;
  KnockOut(*racer, Guard::State, &push);
}

// ---- propeller blade ----

void Helice::Awake() {
  // Hazard::Awake is not called here, so this line must set ownTransform; while that is null,
  // Hazard::Update does no hiding.
  ownTransform = &transform();
  ownRigidbody = GetComponent<Rigidbody>();
}

void Helice::OnCollisionEnter(const Collision& collision) {
  Character* racer = HitColliderRacer(collision);
  if (!racer) return;
  Vector3 push =
      ownRigidbody ? VelocityKnockBack(*ownRigidbody, kHeliceVelocityFactor) : Vector3::zero();
  // The control guard spares a racer that is unable to move, where the other obstacles here test
  // for lost or invincible.
  KnockOut(*racer, Guard::Control, &push);
}

}  // namespace sprint
