#pragma once
// The recorded races in the data folder's "replays" folder, one file per race named
// race-<number>.json, numbered in the order they were run. The store keeps the last
// kRecentRaces races and, beyond those, the best race of every level (a finished race beats an
// unfinished one, then the better place, then the shorter race); older races go first.
// A file that cannot be read is skipped with one log line and left alone.
#include <filesystem>
#include <string>
#include <vector>

#include "replay/RaceRecord.h"

namespace sprint {

class ReplayStore {
 public:
  static constexpr size_t kRecentRaces = 20;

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
  // Every readable race, oldest first.
  std::vector<Entry> Races() const;
  // Reads one file; empty when it is a race, otherwise the one line that says why not.
  static std::string Load(const std::filesystem::path& file, RaceRecord& out);
  // Whether a is a better race of its level than b (the one the store keeps).
  static bool Better(const RaceRecord& a, const RaceRecord& b);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void DropUnkept(const std::vector<Entry>& races) const;
  std::filesystem::path folder_;
};

}  // namespace sprint
