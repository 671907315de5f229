// The readers of the tunings files. Each file is one JSON object that starts with "format": 1;
// every value is checked against its range, and every problem is reported with its line, not
// only the first. A value out of range or of the wrong kind makes the file unusable (the game
// then keeps that file's built-in values); an unknown key is reported and ignored, so a
// misspelt key does not go unnoticed.
#include <cctype>

#include "platform/data/JsonDocument.h"
#include "platform/data/JsonFieldReader.h"
#include "tuning/Tunings.h"

namespace sprint {

using nlohmann::json;

namespace {

// Bounds both skin prices and place bonuses, and is small enough for an int, so a value checked
// against it converts without loss.
constexpr int kMaxCoins = 1'000'000;
constexpr size_t kMaxGroupName = 64;

// Opens `file`'s object, or nothing with the problem.
const json* Open(std::string_view text, const char* file, std::optional<JsonDocument>& doc,
                 ContentProblems& problems) {
  JsonError error;
  // The parsed document goes into the caller's doc rather than a local, because the caller goes on
  // reading from it after this returns.
  doc = ParseJsonDocument(text, error, {64 * 1024, 4});
  return OpenVersionedTable(doc, error, file, problems);
}

// Shared by the general paces and each group's own; `at` is the path of the object being read, so
// a problem names the right one.
bool ReadCounting(JsonFieldReader& read, const json& object, const std::string& at,
                  CountingSeconds& out) {
  read.UnknownKeys(object, at, {"slow", "normal", "fast"});
  bool ok = read.Number(object, at, "slow", 0.05, 30, out.slow);
  // The read stands left of `&& ok` on purpose: with `ok &&` first, a bad "slow" would
  // short-circuit and leave "normal" and "fast" unchecked and unreported.
  ok = read.Number(object, at, "normal", 0.05, 30, out.normal) && ok;
  return read.Number(object, at, "fast", 0.05, 30, out.fast) && ok;
}

bool IsGroupName(const std::string& name) {
  // The empty name needs its own test, since the loop below would let it through.
  if (name.empty() || name.size() > kMaxGroupName) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// Optional: without it every group counts at the paces above.
bool ReadGroups(JsonFieldReader& read, const json& groups, WatcherTuning& watcher) {
  // Too many groups ends the reading here, with one problem for the whole object and none for its
  // entries.
  if (groups.size() > WatcherTuning::kMaxGroups)
    return read.Problem("/groupCountingSeconds",
                        "at most " + std::to_string(WatcherTuning::kMaxGroups) + " groups");
  bool ok = true;
  // An explicit iterator gives access to the key. nlohmann::json keeps object keys sorted, so
  // groups are stored in name order, not in the order of the file.
  for (auto it = groups.begin(); it != groups.end(); ++it) {
    const std::string at = JsonDocument::Child("/groupCountingSeconds", it.key());
    if (!IsGroupName(it.key())) {
      ok = read.Problem(at, "a group's name is 1 to 64 letters, digits, '_' or '-'");
      continue;
    }
    if (!it->is_object()) {
      ok = read.Problem(at, "a group's paces are an object, not " + JsonKindName(*it));
      continue;
    }
    // Made anew for each entry, so no pace carries over from the group before.
    CountingSeconds seconds;
    if (ReadCounting(read, *it, at, seconds))
      watcher.groupCounting.emplace_back(it.key(), seconds);
    else
      ok = false;
  }
  return ok;
}

// A name for a name tag: not blank, no control characters, at most kMaxCharacters characters
// (the parser has already refused text that is not UTF-8).
bool IsRacerName(const std::string& name) {
  // Counts code points, not bytes. UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped: "Zoé" is the four bytes 5A 6F C3 A9, A9 is not counted, and the result is 3.
  size_t characters = 0;
  bool blank = true;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    blank = blank && c == ' ';
    characters += (byte & 0xC0) != 0x80;
  }
  // An empty name never enters the loop, so blank is still true and the name is refused.
  return !blank && characters <= RacerNameList::kMaxCharacters;
}

}  // namespace

// Returns a complete tuning or nothing: values land in a local that is handed out only if all four
// reads succeed.
std::optional<RacerTuning> ReadRacerTuning(std::string_view text, ContentProblems& problems) {
  std::optional<JsonDocument> doc;
  const json* root = Open(text, RacerTuning::kFile, doc, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, RacerTuning::kFile, problems);
  // "format" is listed although Open deals with it, as it would otherwise be reported as unknown.
  // The outcome does not touch ok.
  read.UnknownKeys(*root, "",
                   {"format", "runSpeed", "pushedExtraSpeed", "pushedSeconds", "jumpSeconds"});
  RacerTuning racers;
  bool ok = read.Number(*root, "", "runSpeed", 0.1, 50, racers.runSpeed);
  ok = read.Number(*root, "", "pushedExtraSpeed", 0, 50, racers.pushedExtraSpeed) && ok;
  ok = read.Number(*root, "", "pushedSeconds", 0, 10, racers.pushedSeconds) && ok;
  ok = read.Number(*root, "", "jumpSeconds", 0.05, 10, racers.jumpSeconds) && ok;
  if (!ok) return std::nullopt;
  return racers;
}

std::optional<WatcherTuning> ReadWatcherTuning(std::string_view text, ContentProblems& problems) {
  std::optional<JsonDocument> doc;
  const json* root = Open(text, WatcherTuning::kFile, doc, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, WatcherTuning::kFile, problems);
  read.UnknownKeys(*root, "", {"format", "countingSeconds", "groupCountingSeconds"});
  WatcherTuning watcher;
  const json* counting = read.Object(*root, "", "countingSeconds");
  // The null test comes first because countingSeconds may be absent or no object, and then there
  // is nothing to dereference.
  bool ok = counting && ReadCounting(read, *counting, "/countingSeconds", watcher.counting);
  // Cleared so that the groups returned are just those of the file.
  watcher.groupCounting.clear();
  if (root->contains("groupCountingSeconds")) {
    const json* groups = read.Object(*root, "", "groupCountingSeconds");
    // ok comes last, so the groups are still checked when countingSeconds has already failed.
    ok = groups && ReadGroups(read, *groups, watcher) && ok;
  }
  if (!ok) return std::nullopt;
  return watcher;
}

std::optional<SkinPriceTuning> ReadSkinPrices(std::string_view text, ContentProblems& problems) {
  std::optional<JsonDocument> doc;
  const json* root = Open(text, SkinPriceTuning::kFile, doc, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, SkinPriceTuning::kFile, problems);
  read.UnknownKeys(*root, "", {"format", "startingSkinPrice", "priceStep"});
  SkinPriceTuning skins;
  // The starting price has a lower bound of 1, while the step may be 0.
  bool ok = read.Int(*root, "", "startingSkinPrice", 1, kMaxCoins, skins.startingSkinPrice);
  ok = read.Int(*root, "", "priceStep", 0, kMaxCoins, skins.priceStep) && ok;
  if (!ok) return std::nullopt;
  return skins;
}

std::optional<CoinTuning> ReadCoinTuning(std::string_view text, ContentProblems& problems) {
  std::optional<JsonDocument> doc;
  const json* root = Open(text, CoinTuning::kFile, doc, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, CoinTuning::kFile, problems);
  read.UnknownKeys(*root, "", {"format", "coinValue", "placeBonus"});
  CoinTuning coins;
  bool ok = read.Int(*root, "", "coinValue", 0, 1000, coins.coinValue);
  const json* places = read.List(*root, "", "placeBonus", 1, CoinTuning::kMaxPlaces);
  ok = ok && places;
  coins.placeBonus.clear();
  // A null places gives zero rounds. The loop does not look at ok, so a bad coinValue still leaves
  // the bonuses checked.
  for (size_t i = 0; places && i < places->size(); ++i) {
    const json& bonus = (*places)[i];
    // The kind is tested before the range. A number written as 5.0 is parsed as floating point and
    // refused, even though its value is whole.
    if (!bonus.is_number_integer() || bonus < 0 || bonus > kMaxCoins) {
      ok = read.Problem(JsonDocument::Child("/placeBonus", i),
                        "a place's bonus is a whole number from 0 to " + std::to_string(kMaxCoins));
      continue;
    }
    coins.placeBonus.push_back(bonus.get<int>());
  }
  if (!ok) return std::nullopt;
  return coins;
}

std::optional<RacerNameList> ReadRacerNames(std::string_view text, ContentProblems& problems) {
  std::optional<JsonDocument> doc;
  const json* root = Open(text, RacerNameList::kFile, doc, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, RacerNameList::kFile, problems);
  read.UnknownKeys(*root, "", {"format", "names"});
  const json* names = read.List(*root, "", "names", RacerNameList::kLeast, RacerNameList::kMost);
  // Without a list there is nothing further to check, so this can leave at once.
  if (!names) return std::nullopt;
  RacerNameList list;
  list.names.clear();
  bool ok = true;
  for (size_t i = 0; i < names->size(); ++i) {
    const json& name = (*names)[i];
    // is_string must come first: get_ref throws on a value of another kind.
    if (!name.is_string() || !IsRacerName(name.get_ref<const std::string&>())) {
      ok =
          read.Problem(JsonDocument::Child("/names", i),
                       "a name is a text of 1 to " + std::to_string(RacerNameList::kMaxCharacters) +
                           " characters, not only spaces");
      continue;
    }
    list.names.push_back(name.get<std::string>());
  }
  // One bad name rejects the whole list, though the good ones were already collected.
  if (!ok) return std::nullopt;
  return list;
}

}  // namespace sprint
