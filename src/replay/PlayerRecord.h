#pragma once
// The player's record, for the menu's record screen: counters kept with the profile (races run,
// wins, first to third places, knock-outs by the watcher and by obstacles), counted as each race
// reaches its end screen, and the best race of every level, read from the replay store (which
// keeps it for good).
#include <array>
#include <filesystem>
#include <vector>

#include "replay/RaceRecord.h"
#include "replay/ReplayStore.h"

namespace sprint {

struct PlayerRecord {
  int races = 0;
  int wins = 0;                 // a place in the first three, or any bonus level
  std::array<int, 3> places{};  // finished first, second, third
  int byWatcher = 0;
  int byObstacle = 0;

  struct LevelBest {
    int level = 0;
    int place = 0;        // 0: not finished
    double seconds = -1;  // start signal to finish; negative when unknown
    std::filesystem::path file;
  };
  std::vector<LevelBest> levels;  // one per level raced, by level

  // Adds a race that reached its end screen to the saved counters.
  static void Count(const RaceRecord& race);
  // The saved counters, and the best of each level among the stored races.
  static PlayerRecord Read(const std::vector<ReplayStore::Entry>& races);
};

}  // namespace sprint
