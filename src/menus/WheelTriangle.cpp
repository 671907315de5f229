/*
 * Restarts the pointer's flick from its first moment on each trigger entry; a null animator is
 * simply passed over.
 */
#include "menus/WheelTriangle.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace sprint {

void WheelTriangle::Start() {
  animator = GetComponent<Animator>();
}

void WheelTriangle::OnTriggerEnter(Collider&) {
  Flick(animator.get());
}

void WheelTriangle::Flick(Animator* pointer) {
  if (pointer) pointer->Play(kPushedState, 0, 0);
}

}  // namespace sprint
