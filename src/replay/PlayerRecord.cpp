/*
 * Keeps running totals in saved counters and picks the best stored race of each level. Count only
 * adds to the counters and Read only reads them, so the totals do not depend on which races are
 * passed to Read.
 */
#include "replay/PlayerRecord.h"

#include <map>

#include "progress/SavedKeys.h"

namespace sprint {

namespace {

const SavedInt kRaces{"Record_Races", 0, 0};
const SavedInt kWins{"Record_Wins", 0, 0};
// Indexed by place minus one, so the order here must stay first, second, third.
const std::array<SavedInt, 3> kPlaces = {SavedInt{"Record_Place1", 0, 0},
                                         SavedInt{"Record_Place2", 0, 0},
                                         SavedInt{"Record_Place3", 0, 0}};
const SavedInt kByWatcher{"Record_WatcherKnockOuts", 0, 0};
const SavedInt kByObstacle{"Record_ObstacleKnockOuts", 0, 0};

// A missing, non-integer or negative field counts as 0, so an incomplete result cannot lower a
// counter.
int Whole(const nlohmann::json& result, const char* field) {
  auto it = result.find(field);
  return it != result.end() && it->is_number_integer() ? std::max(it->get<int>(), 0) : 0;
}

void Add(const SavedInt& counter, int amount) {
  if (amount > 0) counter.Add(amount);  // saturates: a counter never wraps negative
}

}  // namespace

void PlayerRecord::Count(const RaceRecord& race) {
  const int place = race.place();
  const bool bonus = race.ProfileValue(SavedKeys::BonusLevel.key).value_or(0) != 0;
  Add(kRaces, 1);
  // Fifth place on a bonus level is a win without a place counter; place 0 is never a win.
  Add(kWins, place > 0 && (place <= 3 || bonus) ? 1 : 0);
  if (place >= 1 && place <= 3) Add(kPlaces[static_cast<size_t>(place - 1)], 1);
  Add(kByWatcher, Whole(race.result, "deathsByWatcher"));
  Add(kByObstacle, Whole(race.result, "deathsByObstacle"));
  SavedKeys::Save();
}

PlayerRecord PlayerRecord::Read(const std::vector<ReplayStore::Entry>& races) {
  PlayerRecord record;
  record.races = kRaces.Get();
  record.wins = kWins.Get();
  for (size_t i = 0; i < kPlaces.size(); ++i) record.places[i] = kPlaces[i].Get();
  record.byWatcher = kByWatcher.Get();
  record.byObstacle = kByObstacle.Get();
  std::map<int, const ReplayStore::Entry*> best;
  for (const ReplayStore::Entry& entry : races) {
    // A level seen for the first time gets a null entry here, which the next test replaces.
    const ReplayStore::Entry*& kept = best[entry.record.level()];
    if (!kept || ReplayStore::Better(entry.record, kept->record)) kept = &entry;
  }
  // The map is ordered by key, which gives the list its ascending levels.
  for (const auto& [level, entry] : best)
    record.levels.push_back(
        {level, entry->record.place(), entry->record.raceSeconds(), entry->file});
  return record;
}

}  // namespace sprint
