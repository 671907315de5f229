#pragma once
// What the game says for a moment when a rewarded video is closed before its end: "Watch the
// whole video to get the reward", on a card of its own above the scene's interface. The race and
// the menu each build one.
#include "notices/TimedNotice.h"

namespace sprint {

TimedNotice* BuildVideoClosedNotice();

}  // namespace sprint
