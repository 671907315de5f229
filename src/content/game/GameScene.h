#pragma once
// The game scene (build index 1): course, racers, watcher, camera, interface and race controller.
namespace sprint {

void BuildGameScene();

}  // namespace sprint
