#pragma once
// The window that plays a recorded race back ("Watch" on the record screen) says what it is: a
// "Replay" band with the race's date and level along the bottom of the screen, and an end screen
// that offers only "Close" (the race's own offers, Next and Retry belong to the player's game).
#include <string>

namespace sprint {

class GameManager;
class GameObject;

// `recordedAt`: when the race was run, as the band shows it.
void BuildReplayWindowLook(GameObject* canvas, GameManager& gm, const std::string& recordedAt);

}  // namespace sprint
