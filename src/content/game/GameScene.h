#pragma once
// The game scene (build index 1): course, racers, watcher, camera, interface and race controller.
// The creative scene (build index 2) is the same race in creative mode, waiting for its panel.
namespace sprint {

class LevelInitializer;

void BuildGameScene();
// The race scene's objects; in creative mode the level builder starts the race only when told.
LevelInitializer* BuildRaceScene(bool creativeMode);

}  // namespace sprint
