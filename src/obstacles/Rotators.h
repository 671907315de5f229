#pragma once
// Plain rotators for blades and decorations (not obstacles themselves).
#include "events/GameEvents.h"
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;

// Turns its object about its own up axis; stops at once when the watcher starts to look and
// starts again 1 s after it has turned back (that wait is not cancelled by a later turn).
class HeliceRotate : public Behaviour {
 public:
  static constexpr float kRestartDelay = 1;

  float rotateSpeed = 90;  // degrees per second
  bool canRotate = false;
  Transform* ownTransform = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCounterTurning(const CounterIsTurningEvent& e);

 private:
  Routine RestartAfterDelay();
  Ref<EventManager> eventManager_;
};

// Turns its object without pause: about its own -z axis when isForward (a wheel rolling
// towards the racers), else about its own up axis.
class AutoRotate : public Behaviour {
 public:
  float rotateSpeed = 60;  // degrees per second
  float startingT = 0;     // phase: turned rotateSpeed * startingT degrees at first activation
  bool isForward = false;
  Transform* ownTransform = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Turn(float degrees);
};

}  // namespace sprint
