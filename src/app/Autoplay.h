#pragma once
// Headless races with the autoplay pilot: the pilot rides along in every game scene, and a race
// is stepped on through the end screen until it has ranked everyone, paid and saved the coins
// (no rewarded video is taken) and settled, or until the time limit, when the race is reported
// as not finished.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayPilot.h"

namespace sprint {

class Engine;

// Which pilot flies, and whether a RaceLog rides along on the player's racer (what the balance
// lab reads: see RaceLineWithSections).
struct PilotSettings {
  PilotStyle style = PilotStyle::Careful;
  uint64_t seed = 0;  // the human pilot's reflexes
  bool logsRace = false;
};

struct AutoplayResult {
  bool finished = false;
  std::vector<std::pair<int, std::string>> ranking;  // racer id and name, best place first
  int playerPlace = 0;
  int deathsByWatcher = 0;
  int deathsByObstacle = 0;
  int coinsCollected = 0;  // coins the player's racer took on the course
  int coinsPaid = 0;       // coins added to the saved balance by the end screen
  long frames = 0;
  // The saves of the race reached the disk; the line says "saved": false only when they did not
  // (a full disk, a data folder that cannot be used), so a coin count is never read as kept.
  bool saved = true;
  // Headless runs: how many times each sound started (clip name -> count), music included.
  std::map<std::string, int> sounds;
};

// 10 minutes of game time at 60 frames per second.
inline constexpr long kAutoplayFrameLimit = 10L * 60 * 60;

// From now on every game scene that loads gets a pilot (and the active one, if it is one).
void AttachAutoplayPilot(Engine& engine, bool neverStops = false);
void AttachAutoplayPilot(Engine& engine, const PilotSettings& settings);
// Switches the pilot on as above, or off: the pilots go and later game scenes get none.
void SetAutoplay(Engine& engine, bool on, bool neverStops = false);
// Steps the race in the game scene that is loaded until it ends or the limit is reached.
AutoplayResult RunAutoplayRace(Engine& engine, long frameLimit = kAutoplayFrameLimit);
// The race in the game scene as it stands, after `frames` frames, with the coins the player had
// before it; its sounds are those started after the first `firstSound` (the menu's are not the
// race's).
AutoplayResult ReadRaceResult(Engine& engine, long frames, int startingCoins,
                              size_t firstSound = 0);
// One line of JSON.
std::string AutoplayResultJson(const AutoplayResult& result);
// The line with what the race's RaceLog saw added to its fields (which stay as they are): "pilot",
// "seed", "level", "bonus", "raceTime" (seconds from the start to the player's finish), "course"
// (the section ids in course order) and "sections" (per section: "id", "seconds", "knockouts" by
// obstacle class, "watcher", "coins"). The line as it was when no RaceLog rode along.
std::string RaceLineWithSections(Engine& engine, const std::string& line,
                                 const PilotSettings& settings);

}  // namespace sprint
