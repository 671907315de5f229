#pragma once
// Drops a trunk from the scene's pool at once and then every fireRate seconds of time during
// which the watcher does not look: while it looks the timer pauses, and it goes on from where it
// stopped when the watcher turns back.
#include "events/GameEvents.h"
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;
class Pool;

class RollingTrunkSpawner : public Behaviour {
 public:
  static constexpr const char* kTrunkKind = "RollingTrunk";

  Ref<Pool> pool;
  float fireRate = 3;  // seconds between trunks
  float currentT = 0;
  bool counterIsWatching = false;
  Transform* ownTransform = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCounterTurning(const CounterIsTurningEvent& e);

 private:
  void Spawn();
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
