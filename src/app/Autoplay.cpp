/*
 * Puts the autoplay pilot into game scenes, steps a race to its end and reports it as one JSON
 * line. An engine system remembers whether the pilot is on and with which settings, and a scene
 * listener reads it for scenes loaded later. RunAutoplayRace adds no pilot of its own, so one is
 * attached beforehand. ReadRaceResult gathers the outcome from the GameManager, the saved coins
 * and the recorded sounds, and the two JSON functions write it out.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/AutoplayPilot.h"
#include "app/RaceLog.h"
#include "platform/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/data/JsonText.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "racers/PlayerController.h"

namespace sprint {

namespace {

// A race, or a scene where the player's racer runs without one (the obstacle gallery).
void AddPilot(const PilotSettings& settings) {
  auto* player = FindObjectOfType<PlayerController>();
  if (!GameManager::Instance() && !player) return;
  GameObject* go = GameObject::Create("AutoplayPilot");
  auto* pilot = go->AddComponent<AutoplayPilot>();
  pilot->neverStops = settings.style == PilotStyle::Reckless;
  if (settings.style == PilotStyle::Human) pilot->PlayLikeAPerson(settings.seed);
  // Switching the pilot off destroys only the pilot's own object, so a RaceLog on the player's
  // racer outlives it; the check keeps a later switch-on in the same scene from adding a second
  // one.
  if (settings.logsRace && player && !player->GetComponent<RaceLog>())
    player->gameObject().AddComponent<RaceLog>();
}

// Finishers in order, then the racers still running by distance, longest first.
std::vector<Character*> Standings(const GameManager& gm) {
  std::vector<Character*> order = gm.finalPlayerRanking;
  std::vector<Character*> rest;
  for (Character* racer : gm.characterScripts)
    if (racer && racer->gameObject().activeInHierarchy() &&
        std::find(order.begin(), order.end(), racer) == order.end())
      rest.push_back(racer);
  // Stable, so racers at equal distances keep their order in characterScripts. With A finished, B
  // at 40 and C at 55, the standings are A, C, B.
  std::stable_sort(rest.begin(), rest.end(), [](Character* a, Character* b) {
    return a->GetDistanceRun() > b->GetDistanceRun();
  });
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

}  // namespace

namespace {
// Whether the pilot is on, for the scenes still to load.
struct AutoplaySwitch : EngineSystem {
  bool on = false;
  PilotSettings settings;
};

void Switch(Engine& engine, bool on, const PilotSettings& settings) {
  AutoplaySwitch* state = engine.GetSystem<AutoplaySwitch>();
  if (!state) {
    state = &engine.AddSystem(std::make_unique<AutoplaySwitch>());
    // Registered only when the system is created: another listener per call would put several
    // pilots into a scene. The captured pointer refers to the system the engine now owns, and its
    // fields are read at load time, so later switches take effect.
    engine.scenes().AddSceneLoadedListener([state](const Scene&) {
      if (state->on) AddPilot(state->settings);
    });
  }
  state->on = on;
  state->settings = settings;
  std::vector<AutoplayPilot*> pilots = engine.FindObjectsOfType<AutoplayPilot>();
  // The list was taken before this, so the loop below does not visit a pilot added here.
  if (on && pilots.empty()) AddPilot(settings);
  for (AutoplayPilot* pilot : pilots) {
    if (on)
      pilot->neverStops = settings.style == PilotStyle::Reckless;
    else
      Destroy(&pilot->gameObject());
  }
}
}  // namespace

void AttachAutoplayPilot(Engine& engine, bool neverStops) {
  SetAutoplay(engine, true, neverStops);
}

void AttachAutoplayPilot(Engine& engine, const PilotSettings& settings) {
  Switch(engine, true, settings);
}

void SetAutoplay(Engine& engine, bool on, bool neverStops) {
  PilotSettings settings;
  settings.style = neverStops ? PilotStyle::Reckless : PilotStyle::Careful;
  Switch(engine, on, settings);
}

AutoplayResult RunAutoplayRace(Engine& engine, long frameLimit) {
  // Read before the first step, because the end screen pays into this same balance.
  const int startingCoins = SavedKeys::Coins.Get();
  long frames = 0;
  for (; frames < frameLimit; ++frames) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->endScreenIsReady) break;
    engine.Step(1.0 / 60.0);
    if (engine.application().quitRequested()) break;
  }
  return ReadRaceResult(engine, frames, startingCoins);
}

AutoplayResult ReadRaceResult(Engine& engine, long frames, int startingCoins, size_t firstSound) {
  AutoplayResult result;
  result.frames = frames;
  if (auto* audio = engine.GetSystem<AudioSystem>())
    if (auto* recorder = audio->GetBackend<NullAudioBackend>())
      for (size_t i = firstSound; i < recorder->played().size(); ++i)
        ++result.sounds[recorder->played()[i].clip];
  GameManager* gm = GameManager::Instance();
  if (!gm) return result;
  // Not the flag the stepping loop waits for: a run cut off by the frame limit still counts as
  // finished if the end screen had appeared.
  result.finished = gm->endScreenHasAppeared;
  std::vector<Character*> order = Standings(*gm);
  for (size_t i = 0; i < order.size(); ++i) {
    result.ranking.emplace_back(order[i]->GetPlayerId(), order[i]->GetPlayerName());
    if (order[i]->GetPlayerId() == 0) result.playerPlace = static_cast<int>(i) + 1;
  }
  // Until the race is finished, the player (racer id 0) has the place counted from the standings;
  // after that the game's own ranking replaces it.
  if (result.finished) result.playerPlace = gm->playerRanking;
  result.deathsByWatcher = gm->amountOfRedDeaths;
  result.deathsByObstacle = gm->amountOfObstacleDeaths;
  result.coinsCollected = gm->coinsCollected;
  result.coinsPaid = SavedKeys::Coins.Get() - startingCoins;
  result.saved = !engine.prefs().lastSaveFailed();
  return result;
}

std::string AutoplayResultJson(const AutoplayResult& result) {
  // Made an array from the start, so a result without racers is written as [] and not as null.
  nlohmann::json ranking = nlohmann::json::array();
  for (const auto& [id, name] : result.ranking) ranking.push_back({{"id", id}, {"name", name}});
  nlohmann::json line = {{"finished", result.finished},
                         {"ranking", ranking},
                         {"playerPlace", result.playerPlace},
                         {"deathsByWatcher", result.deathsByWatcher},
                         {"deathsByObstacle", result.deathsByObstacle},
                         {"coinsCollected", result.coinsCollected},
                         {"coinsPaid", result.coinsPaid},
                         {"frames", result.frames},
                         {"sounds", result.sounds}};
  if (!result.saved) line["saved"] = false;
  return JsonText(line);
}

std::string RaceLineWithSections(Engine& engine, const std::string& line,
                                 const PilotSettings& settings) {
  std::vector<RaceLog*> logs = engine.FindObjectsOfType<RaceLog>();
  // With exceptions switched off, a line that is not JSON gives a discarded value, which is no
  // object, so the line goes back unchanged.
  nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  if (logs.empty() || !parsed.is_object()) return line;
  parsed["pilot"] = PilotStyleName(settings.style);
  parsed["seed"] = settings.seed;
  const nlohmann::json sections = logs.front()->Json();
  // Keys of the same name would be replaced here, so the names RaceLog writes have to differ from
  // those of the result.
  parsed.update(sections);
  return JsonText(parsed);
}

}  // namespace sprint
