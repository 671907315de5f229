#include "content/game/GameScene.h"

#include "audio_language/LanguageScript.h"
#include "camera_input/CameraManager.h"
#include "content/game/GameCourse.h"
#include "content/game/GameHud.h"
#include "content/game/GameRacers.h"
#include "content/racers/RacerTemplates.h"
#include "core/EventManager.h"
#include "core/Pool.h"
#include "core/SavedKeys.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/UiBuilder.h"
#include "race/GameManager.h"
#include "race/GeneralManager.h"
#include "racers/Character.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {

void BuildLightsAndCamera(Transform* player) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({52, -30, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e0);
  light->intensity = 0.95f;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetEulerAngles({24, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 58;
  camera->farClipPlane = 400;
  auto* manager = cameraObject->AddComponent<CameraManager>();
  manager->offsetCounter = {0, 7.5f, -11};
  manager->offsetGame = {0, 4.6f, -7.2f};
  manager->offsetFinishLine = {3.5f, 3.2f, 6};
  manager->SetTarget(player);
}

}  // namespace

void BuildGameScene() {
  GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  GameObject::Create("Pool")->AddComponent<Pool>(std::vector<ObjectPoolItem>{
      {"PlayerHit", 4, true},
      {"SmokePuff", 4, true},
      {"CoinPickUp", 4, true},
      {"FlyingCoin", 20, true},
  });
  ConfigureRacerLayers();
  const int level = SavedKeys::Level.Get();
  Course course = BuildCourse(level == 1 ? kTutorialSections : kCourseSections);

  auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  gameManager->endLineTransform = course.endLine;
  CastSettings cast;
  cast.startingPositions = course.startingPositions;
  cast.counterPosition = course.counterPosition;
  cast.wall = course.wall;
  cast.frontBlock = course.frontBlock;
  cast.bubble = BuildGameHud(*gameManager);
  cast.level = level;
  RaceCast racers = SpawnRaceCast(cast);
  racers.watcher->greenLightColor = ui::Palette::Go;
  racers.watcher->redLightColor = ui::Palette::Danger;
  gameManager->InitPlayers(racers.racers);
  BuildLightsAndCamera(&racers.racers[0]->transform());
}

}  // namespace sprint
