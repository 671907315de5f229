#pragma once
// The menu scene (build index 0): the chosen racer on a small stage in the middle, the name
// above, coins and level progress at the top, the big Play button, round side buttons for the
// skins, the daily gift and the wheel, and the settings cog.

namespace sprint {

void BuildMenuScene();

}  // namespace sprint
