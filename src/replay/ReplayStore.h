#pragma once
// The recorded races in the data folder's "replays" folder, one file per race named
// race-<number>.json, numbered in the order they were run. The store keeps the last
// kRecentRaces races and, beyond those, the best race of each of the kShownLevels highest levels
// (the ones the record screen shows; a finished race beats an unfinished one, then the better
// place, then the shorter race); older races go first, so the folder never holds more than
// kRecentRaces + kShownLevels races.
// A file that cannot be read (or is larger than any race) is skipped with one log line and left
// alone. A race end reads only the files it has not read before, and keeps of each race only
// what the store and the record screen need (level, result, start and finish), not its input.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "replay/RaceRecord.h"

namespace sprint {

class ReplayStore {
 public:
  static constexpr size_t kRecentRaces = 20;
  static constexpr size_t kShownLevels = 6;
  // Far above any race (one is some 15 KB; an hour of steering every frame some 6 MB).
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
  // Race numbers stay far below the counter's limit: a file named beyond it is no store file.
  static constexpr long kMaxNumber = 999'999'999'999L;

  // False: the races are read but none is added (a run that keeps no progress).
  bool keepsRaces = true;

  explicit ReplayStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // <data folder>/replays.
  static ReplayStore InDataFolder(const std::string& dataFolder);

  struct Entry {
    long number = 0;
    std::filesystem::path file;
    RaceRecord record;
  };

  // Writes the race as the newest (through a temporary file, so a crash never leaves half a
  // race) and drops what the store no longer keeps. The file written, or empty with a log line.
  std::filesystem::path Add(const RaceRecord& record);
  // Every readable race, oldest first; each record holds its facts and result, not its input.
  std::vector<Entry> Races() const;
  // Removes the temporary files of races that a killed run left half written.
  void RemoveUnfinishedFiles() const;
  // Reads one file; empty when it is a race, otherwise the one line that says why not.
  static std::string Load(const std::filesystem::path& file, RaceRecord& out);
  // Whether a is a better race of its level than b (the one the store keeps).
  static bool Better(const RaceRecord& a, const RaceRecord& b);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void DropUnkept(const std::vector<Entry>& races) const;
  std::filesystem::path folder_;
  // What was read of each file, by number, while its size and time stay the same.
  struct Read {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool readable = false;
    RaceRecord record;
  };
  mutable std::map<long, Read> read_;
};

}  // namespace sprint
