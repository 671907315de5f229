#pragma once
// The ground colour of the creative panel: a row of quick colours and a button that opens the
// full colour picker on a card at the top of the screen (the racers and the track in front of
// them stay in view below it). The picker colours the course's ground as it changes, and it is
// what the level builder tells (a level's own ground colour, a restored one) and asks (the colour
// to save).
#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;
class LevelInitializer;

// Fills the row, over its whole width, and puts the picker's card on the canvas.
void BuildGroundColourChoice(GameObject* row, GameObject* canvas, LevelInitializer& level);

}  // namespace sprint
