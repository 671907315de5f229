#pragma once
// A trunk that drops from its spawner, lies across the course and rolls down it towards the
// racers. While the watcher looks it hangs still, even in mid-air (gravity off, velocity zero);
// when the watcher turns back it goes on. It goes back to the pool by switching itself off once
// it has fallen off the course, or after a long time rolling (one stuck against something must
// not keep the pool growing). A live racer it hits is knocked out and pushed along its roll.
//
// A pooled trunk registers for the watcher's turns once, on its first activation, and keeps
// listening while it waits in the pool, so it always knows whether the watcher looks.
#include "events/GameEvents.h"
#include "obstacles/Hazard.h"

namespace sprint {

class EventManager;

class RollingTrunk : public Hazard {
 public:
  static constexpr float kFallenHeight = -2;    // below this the trunk has left the course
  static constexpr float kGroundHeight = 1.2f;  // at or below this it rolls
  static constexpr float kKnockBack = 250;

  Rigidbody* ownRigidbody = nullptr;
  Vector3 velocity{0, 0, -4};  // z: the rolling speed; the whole vector: the push direction
  bool counterIsWatching = false;
  float maxRollingTime = 30;  // seconds of rolling (not counting the watcher's looks)

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCounterTurning(const CounterIsTurningEvent& e);

 private:
  float rollingTime_ = 0;
  Ref<EventManager> listenedBus_;
};

}  // namespace sprint
