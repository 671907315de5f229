#pragma once
// Words of the race's interface asked for by name rather than by the string table's numbers (the
// tap-to-run hint, the skip offer, the coins of the end screen, the replay window).
#include <string>

namespace sprint {

enum class RaceWordId {
  TapToRunHint,
  Skip,
  CoinsTaken,
  PlaceBonus,
  WelcomeBonus,
  Close,
  ReplayBand,
  Count
};

// The word in the language in use (English where the translation lacks it).
std::string RaceWord(RaceWordId id);

}  // namespace sprint
