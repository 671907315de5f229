#pragma once
// A coin lying on the course. The first racer to run through it takes it: the coin vanishes
// with a pick-up effect and a sound event, and only the player's racer counts it towards the
// coins won in the race. It does not come back during the race.
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;
class RaceStatus;

class Coin : public Behaviour {
 public:
  Ref<RaceStatus> gameManager;  // the race the coin lies in
  Ref<EventManager> eventManager;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sprint
