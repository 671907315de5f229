#pragma once
// The game camera's three views: the intro view (an offset from the player's racer, looking at
// the watcher), the race view (a fixed offset behind the player's racer, followed smoothly) and
// the finish view (a flight to a point near the finish while looking at the racer). Arriving in
// the race view is what starts the race: the camera raises GameStartedEvent.
#include "events/GameEvents.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"

namespace sprint {

class EventManager;

class CameraManager : public Behaviour {
 public:
  // Closer than this to the race-view spot, the race starts.
  static constexpr float kArrivalDistance = 0.2f;

  // The running engine's camera controller.
  static CameraManager* Instance() { return CurrentInstance<CameraManager>(); }

  Ref<Transform> playerTransform;
  Vector3 offsetCounter;
  Vector3 offsetGame;
  Vector3 offsetFinishLine;
  float moveSpeed = 0.15f;  // smoothing time of the follow, seconds
  Vector3 endingPositionWinner;
  bool isFollowingPlayer = false;
  bool isFollowingWinner = false;
  Vector3 velocity;  // the smoothing's state, shared by both follow modes

  void SetTarget(Transform* target) { playerTransform = target; }
  void StopFollowingPlayer() { isFollowingPlayer = false; }
  void StartFollowingPlayer() {
    if (!isFollowingWinner) isFollowingPlayer = true;
  }

  void OnFirstStartCounting(const FirstStartCountingEvent& e);
  void OnGameFinished(const GameFinishedEvent& e);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Routine MoveToRaceView();
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
