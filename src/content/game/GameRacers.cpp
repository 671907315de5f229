/*
 * Spawns and places the cast of a race: the player, four AI racers and the watcher. Skins, AI
 * names and starting places are drawn by removing random entries from lists of free ones, which
 * keeps them distinct. The watcher comes after the racers because its setup takes the finished
 * list. A racer's index in that list is also its player id, with the player at 0.
 */
#include "content/game/GameRacers.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/game/WatcherModel.h"
#include "content/racers/RacerOverheads.h"
#include "content/racers/RacerTemplates.h"
#include "core/SavedKeys.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

const std::vector<const char*>& AiRacerNames() {
  static const std::vector<const char*> names = {
      "Mia",   "Leo",    "Zoe",  "Kai",   "Nina",  "Omar",  "Lila",  "Theo",  "Ruby",  "Finn",
      "Ivy",   "Max",    "Sora", "Yuki",  "Ana",   "Luca",  "Emma",  "Noah",  "Aiko",  "Jin",
      "Sasha", "Dima",   "Olga", "Pablo", "Nova",  "Bolt",  "Zippy", "Pixel", "Turbo", "Ghost",
      "Ninja", "Sneaky", "Ming", "Hana",  "Minho", "Jisoo", "Ravi",  "Elif",  "Tariq", "Chloe"};
  return names;
}

namespace {

template <class T>
T* MakeRacer(const std::string& templateName) {
  GameObject* object = Instantiate(templateName);
  object->transform().SetRotation(Quaternion::identity());
  return object->GetComponent<T>();
}

// Needs a list that is not empty. From {0, 1, 3}, drawing index 1 returns 1 and leaves {0, 3}.
int TakeRandom(std::vector<int>& freeIds) {
  size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(freeIds.size())));
  int id = freeIds[at];
  freeIds.erase(freeIds.begin() + static_cast<long>(at));
  return id;
}

}  // namespace

RaceCast SpawnRaceCast(const CastSettings& settings) {
  RaceCast cast;
  const int skinCount = RacerSkinCount();
  std::vector<int> freeSkinIds;
  for (int i = 0; i < skinCount; ++i) freeSkinIds.push_back(i);

  // A saved skin outside the range moves to the nearest valid one: with 10 skins, 12 becomes 9.
  // The cast takes six different skins in all, so there must be at least that many.
  int model = std::clamp(SavedKeys::Model.Get(), 0, skinCount - 1);
  std::erase(freeSkinIds, model);
  auto* player = MakeRacer<PlayerController>(PlayerTemplateName(model));
  Animator* bonusAnimator = nullptr;
  // Kept as its own statement because it fills bonusAnimator. Nested in the call below, it might
  // run after that argument was read, as C++ does not fix the order of arguments.
  Text* bonusText = MakeBonusText(&bonusAnimator);
  player->InitPlayerController(MakeNameTag(SavedKeys::Name.Get(), true), bonusText, bonusAnimator);
  cast.racers.push_back(player);
  for (int k = 1; k <= 4; ++k) {
    auto* ai = MakeRacer<AIController>(AITemplateName(TakeRandom(freeSkinIds)));
    cast.racers.push_back(ai);
  }
  for (size_t j = 0; j < cast.racers.size(); ++j) cast.racers[j]->SetPlayerId(static_cast<int>(j));

  // Distinct names for the AI racers.
  std::vector<int> nameIds;
  for (int i = 0; i < static_cast<int>(AiRacerNames().size()); ++i) nameIds.push_back(i);
  for (size_t k = 1; k < cast.racers.size(); ++k) {
    std::string name = AiRacerNames()[static_cast<size_t>(TakeRandom(nameIds))];
    cast.racers[k]->SetPlayerName(name);
    // The cast holds because the entries from index 1 on were created as AIController above.
    static_cast<AIController*>(cast.racers[k])
        ->InitAIController(MakeNameTag(name, false), &player->transform());
  }

  cast.watcher = BuildWatcher(TakeRandom(freeSkinIds));
  cast.watcher->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  const WatcherBubble& b = settings.bubble;
  cast.watcher->InitCountingCharacter(settings.wall, settings.frontBlock, b.bubble, b.animator,
                                      b.image, b.text, cast.racers);
  cast.watcher->eyeOpenIcon = b.eyeOpen;
  cast.watcher->eyeClosedIcon = b.eyeClosed;
  cast.watcher->bubbleFontUnit = b.fontUnit;
  cast.watcher->transform().SetPosition(settings.counterPosition);

  // Starting places in random order; the tutorial uses the three middle ones.
  std::vector<int> places;
  for (int i = 0; i < static_cast<int>(settings.startingPositions.size()); ++i) places.push_back(i);
  size_t racing = cast.racers.size();
  // Of places 0 to 4, dropping both ends leaves 1, 2 and 3. Racers 3 and 4 are switched off but
  // stay in the list, so ids still match indexes.
  if (settings.level == 1 && places.size() >= 5) {
    places.erase(places.end() - 1);
    places.erase(places.begin());
    for (size_t id : {size_t(3), size_t(4)}) cast.racers[id]->gameObject().SetActive(false);
    racing = 3;
  }
  // If there are fewer places than racers, the remaining racers keep the position they were
  // spawned at.
  for (size_t k = 0; k < racing && !places.empty(); ++k) {
    int place = TakeRandom(places);
    cast.racers[k]->transform().SetPosition(settings.startingPositions[static_cast<size_t>(place)]);
  }
  return cast;
}

}  // namespace sprint
