#pragma once
// The words of the knock-out replay and the record screen that the string table does not carry,
// in every language of the game.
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

// The word in the language in use (English for a language without it).
std::string ReplayWord(ReplayWordId id);

}  // namespace sprint
