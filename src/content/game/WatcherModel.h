#pragma once
// The watcher: a giant racer figure at the far end, with its field of vision (a box trigger in
// front of it), the painted spotlight cone on the ground with its lamp, and a body animator whose
// "Looking" pose raises its arms while it faces the racers.
#include <string>

namespace sprint {

class CountingCharacter;
class Templates;

// The watcher in the look of a skin (its model comes from the racers' watcher template).
CountingCharacter* BuildWatcher(int skinId);

// The whole watcher as a template per skin, "Watchers/Watcher_<id>", for racer spawning.
std::string GameWatcherTemplateName(int skinId);
void RegisterWatcherTemplates(Templates& templates);

}  // namespace sprint
