// The tunings files (Tuning/*.json): the first byte picks the file's reader (0 Racers, 1
// Watcher, 2 Skins, 3 Coins, 4 RacerNames), the rest is its text. Any text gives values or
// problems on lines of the file, and values that come out lie in the ranges the game relies on
// (positive times and speeds, prices and coins within their bounds, names a name tag can show).
#include <string_view>

#include "FuzzTargets.h"
#include "tuning/Tunings.h"

namespace sprint::fuzz {

namespace {

void ExpectCounting(const CountingSeconds& seconds) {
  for (float s : {seconds.slow, seconds.normal, seconds.fast})
    Expect(s >= 0.04f && s <= 30.f, "counting times within their range");
}

}  // namespace

int FuzzTuningFile(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  ContentProblems problems;
  bool read = false;
  switch (data[0] % 5) {
    case 0:
      if (auto racers = ReadRacerTuning(text, problems)) {
        read = true;
        Expect(racers->runSpeed > 0 && racers->jumpSeconds > 0 && racers->pushedSeconds >= 0 &&
                   racers->pushedExtraSpeed >= 0,
               "racer speeds and times within their ranges");
      }
      break;
    case 1:
      if (auto watcher = ReadWatcherTuning(text, problems)) {
        read = true;
        ExpectCounting(watcher->counting);
        Expect(watcher->groupCounting.size() <= WatcherTuning::kMaxGroups, "a bounded group list");
        for (const auto& [name, seconds] : watcher->groupCounting) {
          Expect(!name.empty() && watcher->GroupCounting(name) != nullptr, "groups found by name");
          ExpectCounting(seconds);
        }
      }
      break;
    case 2:
      if (auto skins = ReadSkinPrices(text, problems)) {
        read = true;
        Expect(skins->startingSkinPrice >= 1 && skins->priceStep >= 0,
               "prices within their ranges");
      }
      break;
    case 3:
      if (auto coins = ReadCoinTuning(text, problems)) {
        read = true;
        Expect(coins->coinValue >= 0 && !coins->placeBonus.empty(),
               "coin values within their ranges");
        for (int place : {-1, 0, 1, 2, 8, 100})
          Expect(coins->PlaceBonus(place) >= 0, "every place has a bonus");
      }
      break;
    default:
      if (auto names = ReadRacerNames(text, problems)) {
        read = true;
        Expect(names->names.size() >= RacerNameList::kLeast &&
                   names->names.size() <= RacerNameList::kMost,
               "a name for every AI racer, and a bounded list");
        for (const std::string& name : names->names) Expect(!name.empty(), "no empty name");
      }
      break;
  }
  Expect(read || !problems.empty(), "a refused file says why");
  ExpectLinesIn(problems, text);
  return 0;
}

}  // namespace sprint::fuzz
