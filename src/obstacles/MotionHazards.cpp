/*
 * Turns the last two sampled positions into the direction of a knock-back, and starts the block
 * animations at their phase.
 */
#include "obstacles/MotionHazards.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void MotionHazard::Start() {
  Hazard::Start();
  // Equal samples give zero displacement, so a hit before the first Update knocks out without a
  // push.
  previousPosition = currentPosition = (movingPart ? *movingPart : transform()).position();
}

void MotionHazard::Update() {
  Hazard::Update();
  // The old sample is saved before the new one is taken: moving from z 2.0 to 1.9 gives a push of
  // (0, 0, -250).
  previousPosition = currentPosition;
  currentPosition = (movingPart ? *movingPart : transform()).position();
}

void MotionHazard::OnCollisionEnter(const Collision& collision) {
  Character* racer = HitBodyRacer(collision);
  if (!racer) return;
  Vector3 push = MotionKnockBack(previousPosition, currentPosition, kMotionKnockBack);
  KnockOut(*racer, Guard::State, &push);
}

void MovingCube::Start() {
  MotionHazard::Start();
  if (animator) animator->Play(canBeReversed ? "ReverseMove" : "Move", 0, startingT);
}

void WalkingCube::Start() {
  MotionHazard::Start();
  if (!animator) return;
  animator->SetFloat("Speed", animatorSpeed);
  animator->Play("Walk", 0, startingT);
}

}  // namespace sprint
