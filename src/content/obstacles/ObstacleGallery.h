#pragma once
// "ObstacleGallery": every obstacle class of the catalog running side by side, the place to look
// at obstacles, tune them and take screenshots. One plain track per family ("contact", "timed",
// "projectile", "zone"), the family's classes along it in name order, each with its designer
// defaults and a checkpoint in front of it. The player's racer and four AI racers start on the
// first family's track, on the named family's track in "ObstacleGallery/<family>", or just in
// front of one class in "ObstacleGallery/<class>", and are free to run through; a racer knocked
// out comes back at the last checkpoint. When the player crosses the finish line the gallery
// starts over.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;
class SceneManager;

inline constexpr const char* kObstacleGalleryScene = "ObstacleGallery";
// The families in the order of their tracks.
const std::vector<std::string>& ObstacleFamilies();

// Starts the gallery over a few seconds after the player has finished.
class GalleryLoop : public Behaviour {
 public:
  float restartDelay = 4;
  std::string sceneName = kObstacleGalleryScene;

  void Start() override;
  void OnDestroy() override;
  void OnPlayerHasWon(const PlayerHasWonEvent& e);

 private:
  Routine RestartLater();
  Ref<EventManager> eventManager_;
};

// Builds the gallery with the racers on the given family's track, or in front of the given class.
void BuildObstacleGallery(const std::string& focus);
// Adds "ObstacleGallery", "ObstacleGallery/<family>" and "ObstacleGallery/<class>" to the scene
// list.
void RegisterObstacleGalleryScenes(SceneManager& scenes);

}  // namespace sprint
