/*
 * Keeps recorded races as numbered files, with the file names as the only index: every operation
 * scans the folder again. Add writes a race under the next number, then reads all races back and
 * lets DropUnkept delete those that are neither recent nor the best of their level. Files that
 * fail to load never reach that list, so they take no recent place and are not deleted.
 */
#include "replay/ReplayStore.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/Log.h"

namespace sprint {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "race-";
constexpr std::string_view kSuffix = ".json";

// The number of a store file's name, or -1 for any other file.
long NumberOf(const fs::path& file) {
  std::string name = file.filename().string();
  // The name must be longer than prefix and suffix together, which rules out "race-.json" and
  // leaves at least one character to parse.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return -1;
  long number = -1;
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  auto [end, ec] = std::from_chars(first, last, number);
  // The whole middle part must be the number: "race-12.json" gives 12, while "race-12a.json" stops
  // at the "a" and gives -1.
  return ec == std::errc() && end == last && number >= 0 ? number : -1;
}

// Store files by number, readable or not.
std::map<long, fs::path> StoreFiles(const fs::path& folder) {
  // Sorted by number, not by name, so 10 follows 9; Races gets its oldest-first order from this.
  std::map<long, fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (long n = NumberOf(it->path()); n >= 0 && it->is_regular_file(ec)) files[n] = it->path();
  return files;
}

}  // namespace

// Place 0 means unfinished, so that is settled first; otherwise 0 would beat 1. Two equal races
// give false both ways.
bool ReplayStore::Better(const RaceRecord& a, const RaceRecord& b) {
  int pa = a.place(), pb = b.place();
  if ((pa > 0) != (pb > 0)) return pa > 0;
  if (pa != pb) return pa < pb;
  return a.frames() < b.frames();
}

ReplayStore ReplayStore::InDataFolder(const std::string& dataFolder) {
  return ReplayStore(fs::path(dataFolder) / "replays");
}

std::string ReplayStore::Load(const fs::path& file, RaceRecord& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "replay " + file.string() + " cannot be opened";
  std::ostringstream text;
  text << in.rdbuf();
  std::string why = RaceRecord::FromText(text.str(), out);
  return why.empty() ? why : "replay " + file.string() + " " + why;
}

std::vector<ReplayStore::Entry> ReplayStore::Races() const {
  std::vector<Entry> races;
  for (const auto& [number, file] : StoreFiles(folder_)) {
    Entry entry{number, file, {}};
    if (std::string why = Load(file, entry.record); !why.empty()) {
      Log::Warning(why + ": skipped");
      continue;
    }
    races.push_back(std::move(entry));
  }
  return races;
}

fs::path ReplayStore::Add(const RaceRecord& record) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  auto files = StoreFiles(folder_);
  // One past the highest number present, unreadable files included, so none of them is
  // overwritten: files 3 and 7 lead to 8, and gaps stay open.
  long number = files.empty() ? 1 : files.rbegin()->first + 1;
  std::string name = std::string(kPrefix) + std::to_string(number) + std::string(kSuffix);
  fs::path file = folder_ / name;
  fs::path temporary = folder_ / (name + ".part");
  {
    // The inner block closes the stream before the rename, which Windows may refuse for an open
    // file. The flush brings out buffered write errors before the check.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << record.ToText();
    out.flush();
    if (!out) {
      Log::Warning("replay " + file.string() + " cannot be written: the race is not kept");
      fs::remove(temporary, ec);
      return {};
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    Log::Warning("replay " + file.string() + " cannot be written: " + ec.message());
    fs::remove(temporary, ec);
    return {};
  }
  DropUnkept(Races());
  return file;
}

// Expects the races oldest first, as Races returns them, since the recent ones are taken from the
// end.
void ReplayStore::DropUnkept(const std::vector<Entry>& races) const {
  std::set<long> kept;
  // The size test keeps the unsigned subtraction from wrapping: 25 races start at index 5, 8 races
  // at index 0.
  for (size_t i = races.size() > kRecentRaces ? races.size() - kRecentRaces : 0; i < races.size();
       ++i)
    kept.insert(races[i].number);
  std::map<int, const Entry*> best;
  for (const Entry& race : races) {
    // A level seen for the first time gets a null slot, which the race then fills. On a tie the
    // older race keeps it.
    const Entry*& current = best[race.record.level()];
    if (!current || Better(race.record, current->record)) current = &race;
  }
  for (const auto& [level, race] : best) kept.insert(race->number);
  std::error_code ec;
  for (const Entry& race : races)
    if (!kept.count(race.number)) fs::remove(race.file, ec);
}

}  // namespace sprint
