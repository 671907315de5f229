#pragma once
// "RacerTestScene": a flat course along +z with the player's racer and four AI racers on five
// starting places, name tags, a finish line tagged "End", a void zone under the track, a touch
// surface and the game camera. Without a race controller or watcher, a small starter raises
// FirstStartCountingEvent so the camera flies in and starts the race, and ends the race when
// the player finishes.
#include <vector>

#include "events/GameEvents.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Pool.h"

namespace sprint {

class CameraManager;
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

// What every racer playground (this scene, the obstacle gallery) starts with: the event bus, the
// pool of the racers' effects plus extraPooled, the racer layers, the sun and the game camera
// with its intro and finish views. Callers set the camera's lens and race view.
CameraManager* BuildRacerStage(std::vector<ObjectPoolItem> extraPooled = {});
// The chequered finish line of a racer playground: twelve squares across `width` (centred) and
// two rows deep along +z from `z`, at height `y`, in its vertex colours.
MeshPtr PlaygroundFinishChecks(float width, float y, float z);
// The player's racer in `playerSkin` and four AI racers in other skins, side by side across
// `start`, with their name tags; the camera follows the player's racer.
void BuildPlaygroundRacers(CameraManager* camera, Vector3 start, int playerSkin);

}  // namespace sprint
