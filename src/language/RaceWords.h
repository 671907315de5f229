#pragma once
// Words of the race's interface that the string table does not carry (the tap-to-run hint, the
// skip offer, the coins of the end screen, the replay window), in every language of the game.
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

// The word in the language in use (English for a language without it).
std::string RaceWord(RaceWordId id);
// The same in a named language (English for one the table does not hold).
std::string RaceWordIn(const std::string& language, RaceWordId id);

}  // namespace sprint
