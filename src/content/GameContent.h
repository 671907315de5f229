#pragma once
// Everything the designers make: the scene build list and the object templates.
namespace sprint {

class Engine;

// Registers the scenes (0 "MenuScene", 1 "GameScene", 2 "CreativeScene") and every template.
void RegisterGameContent(Engine& engine);

}  // namespace sprint
