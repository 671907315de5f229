/*
 * Finds the tunings in force for the caller. Tunings::Read starts from the built-in values and
 * replaces a part only when its file could be used, and Current stores that result in the engine
 * as a system. Later calls on the same engine find the stored set and read no file.
 */
#include "tuning/Tunings.h"

#include <memory>

#include "platform/Log.h"
#include "platform/data/ContentFile.h"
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

}  // namespace

const CountingSeconds* WatcherTuning::GroupCounting(std::string_view group) const {
  for (const auto& [name, seconds] : groupCounting)
    if (name == group) return &seconds;
  return nullptr;
}

int CoinTuning::PlaceBonus(int place) const {
  if (placeBonus.empty()) return 0;
  // The list is not empty here, so back() is valid. With the built-in 20, 10, 5, 2, 1, place 2
  // pays 10, while places 0 and 9 both pay 1.
  if (place < 1 || static_cast<size_t>(place) > placeBonus.size()) return placeBonus.back();
  return placeBonus[static_cast<size_t>(place) - 1];
}

Tunings Tunings::Read(const ResourceStore& resources, ContentProblems& problems) {
  Tunings tunings;
  // Each file gives its values, or leaves the built-in ones.
  auto read = [&](const char* file, auto reader, auto& out) {
    if (auto values = ReadContentFile(resources, file, problems, reader)) out = std::move(*values);
  };
  read(RacerTuning::kFile, ReadRacerTuning, tunings.racers);
  read(WatcherTuning::kFile, ReadWatcherTuning, tunings.watcher);
  read(SkinPriceTuning::kFile, ReadSkinPrices, tunings.skins);
  read(CoinTuning::kFile, ReadCoinTuning, tunings.coins);
  read(RacerNameList::kFile, ReadRacerNames, tunings.racerNames);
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
  // The reference points into the set the engine now holds, so it must not be kept beyond that
  // engine.
  return engine->AddSystem(std::make_unique<TuningSet>(std::move(read))).tunings;
}

}  // namespace sprint
