/*
 * Reads the balance targets from JSON, or returns nothing if a value cannot be used.
 * ReadBalanceTargets opens the document and passes one TargetsReader to ReadBands and
 * ReadSkinPace; the reader's checks append to a shared problem list and return whether the value
 * was good. Those results are joined with the call on the left of &&, so a failure does not skip
 * the checks after it and one run reports them together. Unknown keys are reported without making
 * the read fail.
 */
#include "level/BalanceTargets.h"

#include <set>

#include "platform/data/JsonDocument.h"

namespace sprint {

using nlohmann::json;

namespace {

// Also the limit for the racesPerSkin list.
constexpr size_t kMaxBands = 100;
constexpr int kMaxLevel = 999999;
constexpr float kMaxKnockouts = 1000;
constexpr float kMaxSeconds = 600;  // a headless race stops at ten minutes
constexpr int kMaxSkins = 1000;
constexpr float kMaxRaces = 10000;

// Holds references only, so the document and the problem list must outlive it.
class TargetsReader {
 public:
  TargetsReader(const JsonDocument& doc, ContentProblems& problems)
      : doc_(doc), problems_(problems) {}

  // The result is false in every case, so a caller can report and fail in one expression. The
  // path, such as "/bands/0/levels", is what LineOf turns into a line.
  bool Problem(const std::string& at, std::string message) {
    problems_.push_back({BalanceTargets::kFile, doc_.LineOf(at), std::move(message)});
    return false;
  }

  // Keys other than these are pointed out: they are usually typos.
  void OnlyKeys(const json& object, const std::string& at, std::set<std::string> known) {
    for (auto it = object.begin(); it != object.end(); ++it)
      if (!known.count(it.key()))
        Problem(JsonDocument::Child(at, it.key()), "unknown key \"" + it.key() + "\"");
  }

  // [low, high] at `key`: two numbers within [least, most], low not above high.
  template <class T>
  bool Range(const json& object, const std::string& at, const char* key, T least, T most, T& low,
             T& high) {
    // A missing key has no line of its own, so the problem points at the object that should hold
    // it.
    auto it = object.find(key);
    const std::string where = it == object.end() ? at : JsonDocument::Child(at, key);
    // For int ranges 3.0 is refused, as JSON reads it as a floating-point number; float ranges
    // accept 3 as well as 3.0.
    const bool whole = std::is_integral_v<T>;
    // Compares as double before any conversion to T, so 5000000000 is refused as a level instead
    // of overflowing an int.
    auto fits = [&](const json& v) {
      return (whole ? v.is_number_integer() : v.is_number()) && v.get<double>() >= least &&
             v.get<double>() <= most;
    };
    // The tests for an array of two come first, because fits reads both elements. low and high are
    // written only after everything has passed, so a failure leaves them as they were.
    if (it == object.end() || !it->is_array() || it->size() != 2 || !fits((*it)[0]) ||
        !fits((*it)[1]) || (*it)[0].get<double>() > (*it)[1].get<double>())
      return Problem(where, "\"" + std::string(key) + "\" must be [low, high]: two " +
                                (whole ? "whole numbers" : "numbers") + " from " + Text(least) +
                                " to " + Text(most) + ", low not above high");
    low = (*it)[0].get<T>();
    high = (*it)[1].get<T>();
    return true;
  }

  bool Number(const json& object, const std::string& at, const char* key, float least, float most,
              float& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;  // optional: the default stands
    if (!it->is_number() || it->get<double>() < least || it->get<double>() > most)
      return Problem(JsonDocument::Child(at, key), "\"" + std::string(key) +
                                                       "\" must be a number from " + Text(least) +
                                                       " to " + Text(most));
    out = it->get<float>();
    return true;
  }

 private:
  template <class T>
  static std::string Text(T value) {
    // std::to_string writes the float 600 as "600.000000", which is trimmed to "600", and 0.5
    // becomes "0.5". An int has no point, so the zeros of 1000 stay.
    std::string s = std::to_string(value);
    if (s.find('.') != std::string::npos) {
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
    }
    return s;
  }
  const JsonDocument& doc_;
  ContentProblems& problems_;
};

// Reads every entry even after a bad one, but stores only the good ones; a single bad entry still
// makes the result false.
bool ReadBands(TargetsReader& read, const json& root, BalanceTargets& targets) {
  auto list = root.find("bands");
  if (list == root.end() || !list->is_array() || list->empty() || list->size() > kMaxBands)
    return read.Problem("/bands", "needs \"bands\": a list of 1 to " + std::to_string(kMaxBands) +
                                      " bands of levels");
  bool ok = true;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string at = JsonDocument::Child("/bands", i);
    const json& entry = (*list)[i];
    if (!entry.is_object()) {
      ok = read.Problem(at, "a band is an object, not " + JsonKindName(entry));
      continue;
    }
    read.OnlyKeys(entry, at, {"levels", "knockouts", "raceTime", "finishRate", "note"});
    BalanceTargets::Band band;
    // levels, knockouts and raceTime are required, while a band without finishRate keeps the
    // default of 0.
    bool good = read.Range(entry, at, "levels", 1, kMaxLevel, band.firstLevel, band.lastLevel);
    good = read.Range(entry, at, "knockouts", 0.f, kMaxKnockouts, band.knockoutsMin,
                      band.knockoutsMax) &&
           good;
    good =
        read.Range(entry, at, "raceTime", 0.f, kMaxSeconds, band.raceTimeMin, band.raceTimeMax) &&
        good;
    good = read.Number(entry, at, "finishRate", 0, 1, band.finishRate) && good;
    // Compares with the last band that was stored, so a refused band is not counted. After levels
    // 1 to 10, a band from 10 fails as 10 <= 10 and one from 11 passes; a gap, such as starting at
    // 15, passes too.
    if (good && !targets.bands.empty() && band.firstLevel <= targets.bands.back().lastLevel)
      good = read.Problem(JsonDocument::Child(at, "levels"),
                          "bands come in level order without overlapping: level " +
                              std::to_string(band.firstLevel) + " is in the band before");
    if (good) targets.bands.push_back(band);
    ok = ok && good;
  }
  return ok;
}

// Optional: without it the report draws no wanted pace.
bool ReadSkinPace(TargetsReader& read, const json& root, BalanceTargets& targets) {
  auto list = root.find("racesPerSkin");
  if (list == root.end()) return true;
  // An empty list is accepted here, unlike for the bands.
  if (!list->is_array() || list->size() > kMaxBands)
    return read.Problem("/racesPerSkin", "\"racesPerSkin\" is a list of up to " +
                                             std::to_string(kMaxBands) + " ranges of skins");
  bool ok = true;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string at = JsonDocument::Child("/racesPerSkin", i);
    const json& entry = (*list)[i];
    if (!entry.is_object()) {
      ok = read.Problem(at, "a range of skins is an object, not " + JsonKindName(entry));
      continue;
    }
    read.OnlyKeys(entry, at, {"skins", "races", "note"});
    BalanceTargets::SkinPace pace;
    bool good = read.Range(entry, at, "skins", 1, kMaxSkins, pace.firstSkin, pace.lastSkin);
    good = read.Range(entry, at, "races", 0.f, kMaxRaces, pace.racesMin, pace.racesMax) && good;
    // Ranges are kept in the file's order, and a refused one is left out while the rest are still
    // checked.
    if (good) targets.racesPerSkin.push_back(pace);
    ok = ok && good;
  }
  return ok;
}

}  // namespace

std::optional<BalanceTargets> ReadBalanceTargets(std::string_view text, ContentProblems& problems) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 4});
  const json* root = OpenVersionedTable(doc, error, BalanceTargets::kFile, problems);
  // Must return before doc is dereferenced below.
  if (!root) return std::nullopt;
  TargetsReader read(*doc, problems);
  read.OnlyKeys(
      *root, "",
      {"format", "pilot", "sectionFactor", "sectionFloor", "bands", "racesPerSkin", "note"});
  BalanceTargets targets;
  bool ok = true;
  // Without the key the default "human" stands; another type or an unknown name is a problem.
  if (auto pilot = root->find("pilot"); pilot != root->end()) {
    if (pilot->is_string() && (*pilot == "careful" || *pilot == "human" || *pilot == "reckless"))
      targets.pilot = pilot->get<std::string>();
    else
      ok = read.Problem("/pilot", "\"pilot\" is \"careful\", \"human\" or \"reckless\"");
  }
  // Both numbers are optional and keep their defaults of 3 and 2 when absent.
  ok = read.Number(*root, "", "sectionFactor", 1, 100, targets.sectionFactor) && ok;
  ok = read.Number(*root, "", "sectionFloor", 0, kMaxKnockouts, targets.sectionFloor) && ok;
  ok = ReadBands(read, *root, targets) && ok;
  ok = ReadSkinPace(read, *root, targets) && ok;
  // Targets filled only in part are dropped, so the caller gets a complete set or nothing.
  if (!ok) return std::nullopt;
  return targets;
}

}  // namespace sprint
