/*
 * Turns objects by speed times elapsed time, so the rate does not depend on the frame rate.
 * HeliceRotate turns only while a flag is set, which a watcher event clears at once and a delayed
 * routine sets again. AutoRotate has no such flag and uses one helper for both its phase and its
 * frames.
 */
#include "obstacles/Rotators.h"

#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Transform.h"

namespace sprint {

void HeliceRotate::Awake() {
  ownTransform = &transform();
}

void HeliceRotate::Start() {
  canRotate = true;
  eventManager_ = EventManager::Instance();
  if (eventManager_) eventManager_->AddListener(this, &HeliceRotate::OnCounterTurning);
}

void HeliceRotate::Update() {
  if (canRotate && ownTransform) ownTransform->Rotate({0, rotateSpeed * Time::deltaTime(), 0});
}

void HeliceRotate::OnDestroy() {
  if (eventManager_ && eventManager_->HasListener(this, &HeliceRotate::OnCounterTurning))
    eventManager_->RemoveListener(this, &HeliceRotate::OnCounterTurning);
}

void HeliceRotate::OnCounterTurning(const CounterIsTurningEvent& e) {
  if (e.isTurningTowardPlayers)
    canRotate = false;
  else
    StartRoutine(RestartAfterDelay());
}

Routine HeliceRotate::RestartAfterDelay() {
  co_await Seconds(kRestartDelay);
  canRotate = true;
}

void AutoRotate::Awake() {
  ownTransform = &transform();
}

void AutoRotate::Start() {
  // At 60 degrees per second a startingT of 0.5 begins 30 degrees on, or -30 about z when
  // isForward.
  Turn(rotateSpeed * startingT);
}

void AutoRotate::Update() {
  Turn(rotateSpeed * Time::deltaTime());
}

void AutoRotate::Turn(float degrees) {
  if (!ownTransform) return;
  ownTransform->Rotate(isForward ? Vector3(0, 0, -degrees) : Vector3(0, degrees, 0));
}

}  // namespace sprint
