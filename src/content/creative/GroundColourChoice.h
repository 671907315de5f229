#pragma once
// The ground colour of the creative panel: a row of colour swatches that colour the course's
// ground at once, and what the level builder tells (a level's own ground colour, a restored one)
// and asks (the colour to save).
#include "platform/Vector3.h"

namespace sprint {

class GameObject;
class LevelInitializer;

// Fills the row from x = span.x over span.y canvas units and binds the level builder's ground
// colour picker to it.
void BuildGroundColourChoice(GameObject* row, LevelInitializer& level, Vector2 span);

}  // namespace sprint
