#pragma once
// "RacerTestScene": a flat course along +z with the player's racer and four AI racers on five
// starting places, name tags, a finish line tagged "End", a void zone under the track, a touch
// surface and the game camera. Without a race controller or watcher, a small starter raises
// FirstStartCountingEvent so the camera flies in and starts the race, and ends the race when
// the player finishes.
#include "core/GameEvents.h"
#include "platform/Component.h"

namespace sprint {

class EventManager;

class RacerTestStarter : public Behaviour {
 public:
  float delayBeforeFlight = 0.5f;

  void Start() override;
  void OnDestroy() override;
  void OnPlayerHasWon(const PlayerHasWonEvent& e);

 private:
  Routine CountIn();
  Ref<EventManager> eventManager_;
};

void BuildRacerTestScene();

}  // namespace sprint
