#pragma once
// The game scene's interface: level title, the watcher's speech bubble, progress bar, pause
// button, tutorial line, countdown, the in-race skip offer, the pause panel and the end screen.
// It fills the race controller's interface references and binds the buttons to it.

namespace sprint {

class Animator;
class GameManager;
class GameObject;
class Image;
class Text;

struct WatcherBubble {
  GameObject* bubble = nullptr;
  Animator* animator = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  GameObject* eyeOpen = nullptr;
  GameObject* eyeClosed = nullptr;
  GameObject* redLightFrame = nullptr;  // the screen's glowing edge while the watcher looks
  float fontUnit = 1;
};

// Builds the interface on its own canvas; returns the watcher's bubble.
WatcherBubble BuildGameHud(GameManager& gameManager);

}  // namespace sprint
