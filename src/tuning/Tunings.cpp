#include "tuning/Tunings.h"

#include <memory>

#include "platform/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

namespace {

// Holds the tunings for the lifetime of its engine.
class TuningSet : public EngineSystem {
 public:
  explicit TuningSet(Tunings read) : tunings(std::move(read)) {}
  const Tunings tunings;
};

template <class T>
void ReadFile(const ResourceStore& resources, const char* file,
              std::optional<T> (*read)(std::string_view, ContentProblems&), T& out,
              ContentProblems& problems) {
  if (auto text = resources.LoadText(file)) {
    if (std::optional<T> values = read(*text, problems)) out = std::move(*values);
  } else {
    problems.push_back({file, 1, "is missing"});
  }
}

}  // namespace

const CountingSeconds* WatcherTuning::GroupCounting(std::string_view group) const {
  for (const auto& [name, seconds] : groupCounting)
    if (name == group) return &seconds;
  return nullptr;
}

int CoinTuning::PlaceBonus(int place) const {
  if (placeBonus.empty()) return 0;
  if (place < 1 || static_cast<size_t>(place) > placeBonus.size()) return placeBonus.back();
  return placeBonus[static_cast<size_t>(place) - 1];
}

Tunings Tunings::Read(const ResourceStore& resources, ContentProblems& problems) {
  Tunings tunings;
  ReadFile(resources, RacerTuning::kFile, ReadRacerTuning, tunings.racers, problems);
  ReadFile(resources, WatcherTuning::kFile, ReadWatcherTuning, tunings.watcher, problems);
  ReadFile(resources, SkinPriceTuning::kFile, ReadSkinPrices, tunings.skins, problems);
  ReadFile(resources, CoinTuning::kFile, ReadCoinTuning, tunings.coins, problems);
  ReadFile(resources, RacerNameList::kFile, ReadRacerNames, tunings.racerNames, problems);
  return tunings;
}

const Tunings& Tunings::Current() {
  static const Tunings builtIn;  // constant: nothing of one engine's reaches another
  Engine* engine = Engine::Current();
  if (!engine) return builtIn;
  if (const TuningSet* set = engine->GetSystem<TuningSet>()) return set->tunings;
  ContentProblems problems;
  Tunings read = Read(engine->resources(), problems);
  for (const ContentProblem& problem : problems) Log::Error(problem.Text());
  return engine->AddSystem(std::make_unique<TuningSet>(std::move(read))).tunings;
}

}  // namespace sprint
