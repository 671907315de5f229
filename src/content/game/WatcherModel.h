#pragma once
// The watcher: a giant racer figure at the far end, with its field of vision (a box trigger in
// front of it), the painted spotlight cone on the ground with its lamp, and a body animator whose
// "Looking" pose raises its arms while it faces the racers.
#include "content/racers/RacerSkins.h"

namespace sprint {

class CountingCharacter;

CountingCharacter* BuildWatcher(const RacerSkin& skin);

}  // namespace sprint
