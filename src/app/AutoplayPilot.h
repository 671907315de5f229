#pragma once
// A stand-in for the player in headless races and demos: it holds the screen to run and lets go
// as soon as the watcher starts turning, then holds again once it has turned back. It presses and
// releases through the touch records of the event bus, the same path a finger takes.
//
// Like an AI racer it heeds the obstacles: while a solid part of an obstacle is in the racer's
// lane just ahead, it waits, and it runs on once the lane is clear (or after kMaxWait, so an
// obstacle that never leaves the lane cannot hold it for good).
#include "core/GameEvents.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace sprint {

class EventManager;

class AutoplayPilot : public Behaviour {
 public:
  static constexpr float kMaxWait = 6;  // seconds
  // A reckless pilot never lets go (for demos of the watcher catching the player).
  bool neverStops = false;

  // Joining a race already under way, it holds at once unless the watcher is looking.
  void Start() override;
  void Update() override;
  // Leaving while holding lets go, so the racer does not run on without a pilot.
  void OnDestroy() override;
  void OnGameStarting(const GameStartedEvent& e);
  void OnGameEnding(const GameFinishedEvent& e);
  void OnCounterTurning(const CounterIsTurningEvent& e);
  bool isHolding() const { return holding_; }
  bool isWaitingForAnObstacle() const { return waiting_; }

  // Whether a solid part of an obstacle is in the lane of a racer standing at `position`, within
  // a few units ahead along +z.
  static bool ObstacleAhead(Vector3 position);

 private:
  void Steer();
  void Hold(bool held);
  Ref<EventManager> eventManager_;
  Ref<Transform> racer_;
  bool holding_ = false;
  bool racing_ = false;
  bool watcherLooking_ = false;
  bool waiting_ = false;
  float waitedFor_ = 0;
};

}  // namespace sprint
