#include "content/game/GameRacers.h"

#include <algorithm>
#include <string>

#include "camera_input/FollowTarget.h"
#include "content/game/WatcherModel.h"
#include "content/racers/RacerAnimations.h"
#include "content/racers/RacerModel.h"
#include "content/racers/RacerSkins.h"
#include "core/SavedKeys.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiBuilder.h"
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

GameObject* MakeNameTag(const std::string& name, bool isPlayer) {
  GameObject* canvas = ui::MakeWorldCanvas("NameTag " + name, nullptr, {320, 90}, 140);
  Text* label = ui::Label(canvas, name, 52, ui::Anchors::Fill(), Color::white(), true);
  label->outlineWidth = 4;
  label->outlineColor = isPlayer ? Color::Hex(0x1565c0) : Color(0.1f, 0.1f, 0.15f, 0.85f);
  label->wrap = false;
  auto* follow = canvas->AddComponent<FollowTarget>();
  follow->offset = {0, 2.45f, 0};
  follow->shouldFaceCamera = true;
  return canvas;
}

template <class T>
T* MakeRacer(const std::string& objectName, int skinId) {
  const auto& skins = RacerSkins();
  GameObject* root = GameObject::Create(objectName);
  root->SetTag("Player");
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetDrag(0.5f);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  root->AddComponent<Animator>(RacerAnimatorController());
  BuildRacerModel(&root->transform(), skins[static_cast<size_t>(skinId) % skins.size()]);
  GameObject* crown = BuildCrown(&root->transform());
  crown->transform().SetLocalPosition({0, 2.02f, 0});
  T* racer = root->AddComponent<T>();
  racer->crown = crown;
  return racer;
}

int TakeRandom(std::vector<int>& freeIds) {
  size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(freeIds.size())));
  int id = freeIds[at];
  freeIds.erase(freeIds.begin() + static_cast<long>(at));
  return id;
}

}  // namespace

RaceCast SpawnRaceCast(const CastSettings& settings) {
  RaceCast cast;
  const int skinCount = static_cast<int>(RacerSkins().size());
  std::vector<int> freeSkinIds;
  for (int i = 0; i < skinCount; ++i) freeSkinIds.push_back(i);

  int model = std::clamp(SavedKeys::Model.Get(), 0, skinCount - 1);
  std::erase(freeSkinIds, model);
  auto* player = MakeRacer<PlayerController>("Player", model);
  player->InitPlayerController(MakeNameTag(SavedKeys::Name.Get(), true), nullptr, nullptr);
  cast.racers.push_back(player);
  for (int k = 1; k <= 4; ++k) {
    auto* ai = MakeRacer<AIController>("AI " + std::to_string(k), TakeRandom(freeSkinIds));
    cast.racers.push_back(ai);
  }
  for (size_t j = 0; j < cast.racers.size(); ++j) cast.racers[j]->SetPlayerId(static_cast<int>(j));

  // Distinct names for the AI racers.
  std::vector<int> nameIds;
  for (int i = 0; i < static_cast<int>(AiRacerNames().size()); ++i) nameIds.push_back(i);
  for (size_t k = 1; k < cast.racers.size(); ++k) {
    std::string name = AiRacerNames()[static_cast<size_t>(TakeRandom(nameIds))];
    cast.racers[k]->SetPlayerName(name);
    static_cast<AIController*>(cast.racers[k])
        ->InitAIController(MakeNameTag(name, false), &player->transform());
  }

  cast.watcher = BuildWatcher(RacerSkins()[static_cast<size_t>(TakeRandom(freeSkinIds))]);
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
  if (settings.level == 1 && places.size() >= 5) {
    places.erase(places.end() - 1);
    places.erase(places.begin());
    for (size_t id : {size_t(3), size_t(4)}) cast.racers[id]->gameObject().SetActive(false);
    racing = 3;
  }
  for (size_t k = 0; k < racing && !places.empty(); ++k) {
    int place = TakeRandom(places);
    cast.racers[k]->transform().SetPosition(settings.startingPositions[static_cast<size_t>(place)]);
  }
  return cast;
}

}  // namespace sprint
