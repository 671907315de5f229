/*
 * Reads the reward table from JSON text and accepts it whole or not at all. The daily coins, the
 * welcome bonus, the wheel's borders and its prizes are read in that order, and the prizes are
 * checked against the borders just read. Most checks carry on after a bad value, so one run
 * reports as many problems as it can. Load falls back to a default-built RewardTable when no table
 * comes back.
 */
#include "menus/RewardTable.h"

#include "platform/data/ContentFile.h"
#include "platform/data/JsonDocument.h"
#include "platform/data/JsonFieldReader.h"

namespace sprint {

using nlohmann::json;

namespace {

constexpr int kMaxCoins = 1'000'000;
constexpr int kMaxWeight = 1000;
// Limits both the borders and the prizes, so the weights add up to at most 8 x 1000 = 8000.
constexpr size_t kMaxParts = 8;

bool ReadDaily(JsonFieldReader& read, const json& root, RewardTable& table) {
  // The same bound is passed as minimum and maximum: the list must have exactly kCoinDays entries.
  const json* days =
      read.List(root, "", "dailyCoins", RewardTable::kCoinDays, RewardTable::kCoinDays);
  bool ok = days != nullptr;
  table.dailyCoins.clear();
  for (size_t i = 0; days && i < days->size(); ++i) {
    const json& day = (*days)[i];
    // The range is tested on the JSON value, before get<int>, so a number too big for an int, such
    // as 5000000000, is refused and not cut down.
    if (!day.is_number_integer() || day < 1 || day > kMaxCoins) {
      ok = read.Problem(JsonDocument::Child("/dailyCoins", i),
                        "a day's coins are a whole number from 1 to " + std::to_string(kMaxCoins));
      continue;
    }
    table.dailyCoins.push_back(day.get<int>());
  }
  // The call stands before ok, so this field is still read and its problems reported after a bad
  // day.
  return read.Int(root, "", "dailyCoinsWithoutSkin", 1, kMaxCoins, table.dailyCoinsWithoutSkin) &&
         ok;
}

// Optional: a table without it pays no welcome bonus.
bool ReadWelcome(JsonFieldReader& read, const json& root, RewardTable& table) {
  table.welcomeBonus.clear();
  // A missing list is valid and leaves the bonus empty; a list that is there but malformed refuses
  // the table.
  if (!root.contains("welcomeBonus")) return true;
  const json* races = read.List(root, "", "welcomeBonus", 0, RewardTable::kMaxWelcomeRaces);
  if (!races) return false;
  bool ok = true;
  for (size_t i = 0; i < races->size(); ++i) {
    const json& race = (*races)[i];
    if (!race.is_number_integer() || race < 0 || race > kMaxCoins) {
      ok = read.Problem(JsonDocument::Child("/welcomeBonus", i),
                        "a race's bonus is a whole number from 0 to " + std::to_string(kMaxCoins));
      continue;
    }
    table.welcomeBonus.push_back(race.get<int>());
  }
  return ok;
}

bool ReadBorders(JsonFieldReader& read, const json& root, WheelPrizeTable& wheel) {
  const json* borders = read.List(root, "", "wheelBorders", 2, kMaxParts);
  if (!borders) return false;
  wheel.triggerAngles.clear();
  for (size_t i = 0; i < borders->size(); ++i) {
    const json& angle = (*borders)[i];
    // Equal borders fail too: 0, 90, 90 stops at the third. Reading ends at the first bad border
    // because the next comparison depends on it.
    bool increasing = wheel.triggerAngles.empty() || angle > wheel.triggerAngles.back();
    if (!angle.is_number_integer() || angle < 0 || angle > 359 || !increasing)
      return read.Problem(JsonDocument::Child("/wheelBorders", i),
                          "borders are whole degrees from 0 to 359, each above the one before");
    wheel.triggerAngles.push_back(angle.get<int>());
  }
  return true;
}

// Whether [from, to] lies inside one part between two borders (the last part wraps past 360).
bool InsideOnePart(const std::vector<int>& borders, float from, float to) {
  for (size_t i = 0; i < borders.size(); ++i) {
    float start = static_cast<float>(borders[i]);
    float end = i + 1 < borders.size() ? static_cast<float>(borders[i + 1])
                                       : static_cast<float>(borders[0]) + 360;
    // The second try moves the arc one turn on, for the part that wraps. With borders 30, 120 and
    // 300 the last part runs from 300 to 390: an arc from 5 to 20 becomes 365 to 380 and fits,
    // while 20 to 40 fits no part either way. An arc may touch a border at its ends.
    for (float shift : {0.f, 360.f})
      if (from + shift >= start && to + shift <= end) return true;
  }
  return false;
}

bool ReadPrizes(JsonFieldReader& read, const json& root, WheelPrizeTable& wheel) {
  const json* prizes = read.List(root, "", "wheelPrizes", 1, kMaxParts);
  if (!prizes) return false;
  bool ok = true;
  wheel.prizes.clear();
  for (size_t i = 0; i < prizes->size(); ++i) {
    const std::string at = JsonDocument::Child("/wheelPrizes", i);
    const json& entry = (*prizes)[i];
    if (!entry.is_object()) {
      ok = read.Problem(at, "a prize is an object, not " + JsonKindName(entry));
      continue;
    }
    WheelPrize prize;
    int from = 0, to = 0;
    bool good = read.Int(entry, at, "weight", 0, kMaxWeight, prize.weight);
    // Here too the read comes before good, so one entry can report several bad fields.
    good = read.Int(entry, at, "from", 0, 359, from) && good;
    good = read.Int(entry, at, "to", 0, 359, to) && good;
    good = read.Int(entry, at, "coins", 0, kMaxCoins, prize.coins) && good;
    if (auto skin = entry.find("skin"); skin != entry.end()) {
      if (skin->is_boolean())
        prize.isSkin = skin->get<bool>();
      else
        good = read.Problem(JsonDocument::Child(at, "skin"), "\"skin\" is true or false");
    }
    prize.fromAngle = static_cast<float>(from);
    prize.toAngle = static_cast<float>(to);
    // An arc can't run through 0: 350 to 10 is refused, though the part under it may wrap.
    if (good && from > to) good = read.Problem(at, "\"from\" must not be above \"to\"");
    if (good && !InsideOnePart(wheel.triggerAngles, prize.fromAngle, prize.toAngle))
      good = read.Problem(at, "the arc from " + std::to_string(from) + " to " + std::to_string(to) +
                                  " crosses a border of the wheel");
    if (good) wheel.prizes.push_back(prize);
    ok = ok && good;
  }
  // A single weight of 0 is allowed, but a draw by weight needs a total above 0. This is tested
  // only when all entries were good, as refused ones are missing from the sum.
  if (ok && wheel.TotalWeight() == 0) ok = read.Problem("/wheelPrizes", "every weight is 0");
  return ok;
}

}  // namespace

std::optional<RewardTable> ReadRewardTable(std::string_view text, ContentProblems& problems) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 4});
  const json* root = OpenVersionedTable(doc, error, RewardTable::kFile, problems);
  if (!root) return std::nullopt;
  JsonFieldReader read(*doc, RewardTable::kFile, problems);
  RewardTable table;
  bool ok = ReadDaily(read, *root, table);
  ok = ReadWelcome(read, *root, table) && ok;
  // Prizes are read only once the borders are good, since their arcs are measured against them.
  // With ok last, both still run after an earlier failure.
  ok = ReadBorders(read, *root, table.wheel) && ReadPrizes(read, *root, table.wheel) && ok;
  if (!ok) return std::nullopt;
  return table;
}

RewardTable RewardTable::Load() {
  return LoadContentFile(kFile, ReadRewardTable).value_or(RewardTable{});
}

}  // namespace sprint
