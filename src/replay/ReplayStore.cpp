/*
 * Keeps finished races as numbered JSON files in one folder and prunes them. Add writes a race
 * under the next number, then hands the list from Races to DropUnkept, which deletes what is
 * neither recent nor a best. Numbers stand for age throughout, so the order of StoreFiles decides
 * which races count as recent. Races remembers what it has read in read_, and reads a file again
 * when its size or time changes.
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

// The number of a store file's name, or -1 for any other file (a number past the store's limit
// included: counting on from it could overflow).
long NumberOf(const fs::path& file) {
  // "race-12.json" gives 12. "race-.json" is too short, "race-12x.json" leaves a letter unread
  // before the suffix, and "race--5.json" is negative; all three give -1.
  std::string name = file.filename().string();
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return -1;
  long number = -1;
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  auto [end, ec] = std::from_chars(first, last, number);
  return ec == std::errc() && end == last && number >= 0 && number <= ReplayStore::kMaxNumber
             ? number
             : -1;
}

// Store files by number, readable or not.
std::map<long, fs::path> StoreFiles(const fs::path& folder) {
  // A folder that does not exist sets `ec` and gives an empty map instead of an exception. The
  // map's order makes the last entry the newest race.
  std::map<long, fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (long n = NumberOf(it->path()); n >= 0 && it->is_regular_file(ec)) files[n] = it->path();
  return files;
}

}  // namespace

// The first test is needed because an unfinished race has place 0, which would otherwise beat
// first place. Second place in 3000 frames beats third in 2500, as frames count only between equal
// places. Equal races give false both ways.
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
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  // Checked before reading, so that a huge file is not pulled into memory. If the size cannot be
  // had, opening the file decides.
  if (!ec && size > kMaxFileBytes)
    return "replay " + file.string() + " is too large to be a race (" + std::to_string(size) +
           " bytes)";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "replay " + file.string() + " cannot be opened";
  std::ostringstream text;
  text << in.rdbuf();
  std::string why = RaceRecord::FromText(text.str(), out);
  return why.empty() ? why : "replay " + file.string() + " " + why;
}

std::vector<ReplayStore::Entry> ReplayStore::Races() const {
  std::vector<Entry> races;
  std::map<long, Read> read;
  for (const auto& [number, file] : StoreFiles(folder_)) {
    std::error_code sizeError, timeError;
    const std::uintmax_t size = fs::file_size(file, sizeError);
    const fs::file_time_type time = fs::last_write_time(file, timeError);
    auto known = read_.find(number);
    // A file whose size or time cannot be read is loaded afresh on each call, as there is nothing
    // to compare.
    if (sizeError || timeError || known == read_.end() || known->second.size != size ||
        known->second.time != time) {
      // An unreadable file gets an entry too, marked so, which spares parsing it again on the next
      // call.
      Read fresh{size, time, false, {}};
      if (std::string why = Load(file, fresh.record); !why.empty()) {
        Log::Warning(why + ": skipped");  // once a run, while the file stays as it is
      } else {
        fresh.readable = true;
        // Only the facts are kept: the input is the bulk of a race and nothing here reads it.
        fresh.record.touches = {};
        // An entry's record thus cannot be played back; that takes a Load of the entry's file.
        fresh.record.pointer = {};
        fresh.record.pauses = {};
      }
      known = read_.insert_or_assign(number, std::move(fresh)).first;
    }
    if (known->second.readable) races.push_back({number, file, known->second.record});
    read.insert(*known);
  }
  read_ = std::move(read);  // files that went are forgotten
  return races;
}

// Clears the temporary files Add leaves when it is cut off between writing and renaming.
// StoreFiles passes over them because of their ending. It must not run while an Add is writing, or
// it could take that file away.
void ReplayStore::RemoveUnfinishedFiles() const {
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(kPrefix) && name.ends_with(std::string(kSuffix) + ".part")) {
      std::error_code removed;
      fs::remove(it->path(), removed);
    }
  }
}

fs::path ReplayStore::Add(const RaceRecord& record) {
  if (!keepsRaces) return {};
  std::error_code ec;
  fs::create_directories(folder_, ec);
  auto files = StoreFiles(folder_);
  // One past the highest, unreadable files included, so none is overwritten: 3 and 7 give 8. Gaps
  // are not filled, which keeps the numbers in order of age.
  long number = files.empty() ? 1 : files.rbegin()->first + 1;
  std::string name = std::string(kPrefix) + std::to_string(number) + std::string(kSuffix);
  fs::path file = folder_ / name;
  if (number > kMaxNumber) {
    Log::Warning("replay " + file.string() + " is past the store's numbers: the race is not kept");
    return {};
  }
  // Only a file the store can read back is written (a race of hours, paused, is not).
  const std::string text = record.ToText();
  RaceRecord readBack;
  // The size goes first, so a text that Load would refuse for its length is not parsed.
  std::string why = text.size() > kMaxFileBytes
                        ? "would be too large (" + std::to_string(text.size()) + " bytes)"
                        : RaceRecord::FromText(text, readBack);
  if (!why.empty()) {
    Log::Warning("replay " + file.string() + " " + why + ": the race is not kept");
    return {};
  }
  // Written beside its final place, so the rename stays within one folder and a half-written race
  // never bears a store file's name.
  fs::path temporary = folder_ / (name + ".part");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Without the flush, a full disk might show only when the stream closes, after the test below.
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
  // Runs after the rename, so the new race is in the list when the recent ones and the bests are
  // picked.
  DropUnkept(Races());
  return file;
}

// Keeps the union of the newest races and the best of the highest levels. A file Races could not
// read is not in the list, so it is not deleted here.
void ReplayStore::DropUnkept(const std::vector<Entry>& races) const {
  std::set<long> kept;
  // The test keeps the unsigned subtraction from wrapping when there are fewer races than
  // kRecentRaces; then all of them are kept.
  for (size_t i = races.size() > kRecentRaces ? races.size() - kRecentRaces : 0; i < races.size();
       ++i)
    kept.insert(races[i].number);
  std::map<int, const Entry*> best;
  for (const Entry& race : races) {
    // A reference to the map's slot, null for a level met for the first time, so the assignment
    // below updates the map. Of equal races the older one stays, as Better is false for a tie.
    const Entry*& current = best[race.record.level()];
    if (!current || Better(race.record, current->record)) current = &race;
  }
  // The best of the highest levels only: those are the ones the record screen shows.
  size_t shown = 0;
  for (auto it = best.rbegin(); it != best.rend() && shown < kShownLevels; ++it, ++shown)
    kept.insert(it->second->number);
  std::error_code ec;
  // A failed removal is ignored: the file stays and is considered again after the next race.
  for (const Entry& race : races)
    if (!kept.count(race.number)) fs::remove(race.file, ec);
}

}  // namespace sprint
