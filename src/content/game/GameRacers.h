#pragma once
// The race's characters as racer spawning places them: the player's racer in the saved skin,
// four AI racers in distinct skins with distinct names, and the watcher in a sixth skin, on five
// starting places in random order (the tutorial uses the three middle places and three racers).
#include <vector>

#include "platform/Vector3.h"

namespace sprint {

class Character;
class CountingCharacter;
class GameObject;
class Image;
class Text;
class Animator;
class Transform;

struct WatcherBubble {
  GameObject* bubble = nullptr;
  Animator* animator = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  GameObject* eyeOpen = nullptr;
  GameObject* eyeClosed = nullptr;
  float fontUnit = 1;
};

struct RaceCast {
  std::vector<Character*> racers;  // index = racer id
  CountingCharacter* watcher = nullptr;
};

struct CastSettings {
  std::vector<Vector3> startingPositions;  // place number = index
  Vector3 counterPosition;
  Transform* wall = nullptr;
  Transform* frontBlock = nullptr;
  WatcherBubble bubble;
  int level = 1;
};

RaceCast SpawnRaceCast(const CastSettings& settings);

// The AI racers' display names, one drawn per racer.
const std::vector<const char*>& AiRacerNames();

}  // namespace sprint
