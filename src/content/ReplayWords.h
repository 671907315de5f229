#pragma once
// The words of the knock-out replay and the record screen, asked for by name rather than by the
// string table's numbers.
#include <string>

namespace sprint {

enum class ReplayWordId {
  TapToSkip,
  Replay,
  Record,
  RacesRun,
  Wins,
  Places,
  ByWatcher,
  ByObstacle,
  Level,
  BestPlace,
  BestTime,
  Watch,
  NoRacesYet,
  Count
};

// The word in the language in use (English where the translation lacks it).
std::string ReplayWord(ReplayWordId id);

}  // namespace sprint
