#pragma once
// The game scene's interface: level title, the watcher's speech bubble, progress bar, pause
// button, tutorial line, countdown, the in-race skip offer, the pause panel and the end screen.
// It fills the race controller's interface references and binds the buttons to it.

#include "watcher/WatcherBubble.h"

namespace sprint {

class GameManager;

// Builds the interface on its own canvas; returns the watcher's bubble.
WatcherBubble BuildGameHud(GameManager& gameManager);

}  // namespace sprint
