/*
 * Moves the camera through the race by way of two flags that events set and LateUpdate reads. The
 * first count starts a routine that turns following on and raises GameStartedEvent on arrival; the
 * finish event then swaps following for the flight to the end position. The routine itself moves
 * nothing, it only waits for LateUpdate to do so.
 */
#include "camera/CameraManager.h"

#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Transform.h"

namespace sprint {

void CameraManager::Awake() {
  SetCurrentInstance(this);
}

void CameraManager::OnDestroy() {
  ReleaseCurrentInstance(this);
  // Empty when Start has not run or found no event manager, and then there are no listeners to
  // remove.
  if (!eventManager_) return;
  eventManager_->RemoveListener(this, &CameraManager::OnFirstStartCounting);
  eventManager_->RemoveListener(this, &CameraManager::OnGameFinished);
}

void CameraManager::Start() {
  if (playerTransform) transform().SetPosition(playerTransform->position() + offsetCounter);
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &CameraManager::OnFirstStartCounting);
  eventManager_->AddListener(this, &CameraManager::OnGameFinished);
}

void CameraManager::OnFirstStartCounting(const FirstStartCountingEvent&) {
  StartRoutine(MoveToRaceView());
}

Routine CameraManager::MoveToRaceView() {
  co_await Seconds(1);
  isFollowingPlayer = true;
  Vector3 destination = transform().position();
  // Taken once, while LateUpdate steers to the racer's current position: the two agree as long as
  // the racer stands still. Without a racer the destination is the camera's own position, so the
  // wait ends after one frame.
  if (playerTransform) destination = playerTransform->position() + offsetGame;
  do {
    co_await EndOfFrame();
  } while (Vector3::Distance(transform().position(), destination) >= kArrivalDistance);
  if (eventManager_) eventManager_->QueueEvent(GameStartedEvent());
}

void CameraManager::LateUpdate() {
  if (!playerTransform) return;
  float dt = Time::deltaTime();
  if (isFollowingPlayer) {
    transform().SetPosition(Vector3::SmoothDamp(
        transform().position(), playerTransform->position() + offsetGame, velocity, moveSpeed, dt));
  } else if (isFollowingWinner) {
    // The speed is a smoothing time, so adding 1 makes this flight slower: 0.15 becomes 1.15
    // seconds.
    transform().SetPosition(Vector3::SmoothDamp(transform().position(), endingPositionWinner,
                                                velocity, moveSpeed + 1, dt));
    transform().LookAt(playerTransform->position());
  }
}

void CameraManager::OnGameFinished(const GameFinishedEvent&) {
  // Also drops a repeated finish event, since the first one clears the flag.
  if (!isFollowingPlayer) return;
  isFollowingPlayer = false;
  isFollowingWinner = true;
  if (playerTransform) endingPositionWinner = playerTransform->position() + offsetFinishLine;
}

}  // namespace sprint
