#pragma once
// A stand-in for the player in headless races and demos: it holds the screen to run and lets go
// as soon as the watcher starts turning, then holds again once it has turned back. It presses and
// releases through the touch records of the event bus, the same path a finger takes.
#include "core/GameEvents.h"
#include "platform/Component.h"

namespace sprint {

class EventManager;

class AutoplayPilot : public Behaviour {
 public:
  // A reckless pilot never lets go (for demos of the watcher catching the player).
  bool neverStops = false;

  // Joining a race already under way, it holds at once unless the watcher is looking.
  void Start() override;
  // Leaving while holding lets go, so the racer does not run on without a pilot.
  void OnDestroy() override;
  void OnGameStarting(const GameStartedEvent& e);
  void OnCounterTurning(const CounterIsTurningEvent& e);
  bool isHolding() const { return holding_; }

 private:
  void Hold(bool held);
  Ref<EventManager> eventManager_;
  bool holding_ = false;
};

}  // namespace sprint
