#pragma once
// What a designer tunes without a rebuild, read from resources/Tuning/*.json (the formats are in
// resources/Tuning/README.md): the racers' run and jump, the watcher's counting times and the
// test groups' variants of them, skin prices and coin values, and the AI racers' names.
//
// Each file is read once per engine, at the first use; a file the game cannot use is logged
// and that file's built-in values are used instead. The built-in values are the shipped files'
// values, except for the names, where a short list stands in for the shipped one.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/ContentProblem.h"

namespace sprint {

class ResourceStore;

struct RacerTuning {
  static constexpr const char* kFile = "Tuning/Racers.json";
  float runSpeed = 5;           // units a second at a full run
  float pushedExtraSpeed = 2;   // added to the run while a push carries the racer
  float pushedSeconds = 1.25f;  // how long a push carries it
  float jumpSeconds = 0.8f;     // a jumper's launch, from take-off to landing
};

// Seconds between two numbers of the watcher's count, at each of its three paces.
struct CountingSeconds {
  float slow = 2.5f;
  float normal = 1;
  float fast = 0.75f;
  bool operator==(const CountingSeconds&) const = default;
};

struct WatcherTuning {
  static constexpr const char* kFile = "Tuning/Watcher.json";
  static constexpr size_t kMaxGroups = 16;
  CountingSeconds counting;
  // Test groups (the publisher's cohort names) that count at other paces.
  std::vector<std::pair<std::string, CountingSeconds>> groupCounting{
      {"slower_counter", {1.75f, 1.2f, 0.8f}}};

  // The group's own paces, or nothing when it counts as everyone does.
  const CountingSeconds* GroupCounting(std::string_view group) const;
};

struct SkinPriceTuning {
  static constexpr const char* kFile = "Tuning/Skins.json";
  // The next skin costs startingSkinPrice + priceStep x (skins owned - 1); with fewer than two
  // owned, startingSkinPrice.
  int startingSkinPrice = 100;
  int priceStep = 500;
};

struct CoinTuning {
  static constexpr const char* kFile = "Tuning/Coins.json";
  static constexpr size_t kMaxPlaces = 8;
  int coinValue = 1;  // what one coin taken on the course pays
  // The place bonus of the "monet_level" group, place 1 first; the last counts for every place
  // after it (and for a place not known, 0 or below).
  std::vector<int> placeBonus{20, 10, 5, 2, 1};

  int PlaceBonus(int place) const;
};

struct RacerNameList {
  static constexpr const char* kFile = "Tuning/RacerNames.json";
  static constexpr size_t kLeast = 4;  // one per AI racer
  static constexpr size_t kMost = 1000;
  static constexpr size_t kMaxCharacters = 16;
  // Stands in when the file cannot be used.
  std::vector<std::string> names{"Mia", "Leo", "Zoe", "Kai", "Nina", "Omar", "Lila", "Theo"};
};

struct Tunings {
  RacerTuning racers;
  WatcherTuning watcher;
  SkinPriceTuning skins;
  CoinTuning coins;
  RacerNameList racerNames;

  // The running engine's tunings, read from its resources at the first call (problems logged);
  // the built-in ones when no engine runs.
  static const Tunings& Current();
  // Every tunings file of `resources`, each problem appended; a file with a problem that makes it
  // unusable gives its built-in values.
  static Tunings Read(const ResourceStore& resources, ContentProblems& problems);
};

// The readers of the single files: nothing when the text cannot be used; every problem is
// appended (a problem that leaves the file usable, such as an unknown key, still gives values).
std::optional<RacerTuning> ReadRacerTuning(std::string_view text, ContentProblems& problems);
std::optional<WatcherTuning> ReadWatcherTuning(std::string_view text, ContentProblems& problems);
std::optional<SkinPriceTuning> ReadSkinPrices(std::string_view text, ContentProblems& problems);
std::optional<CoinTuning> ReadCoinTuning(std::string_view text, ContentProblems& problems);
std::optional<RacerNameList> ReadRacerNames(std::string_view text, ContentProblems& problems);

}  // namespace sprint
