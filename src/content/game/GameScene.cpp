/*
 * Puts the race scene together in code and wires its parts to each other by pointer.
 * BuildRaceScene works in an order that matters: the creative flag and the replay session first,
 * then the shared services, the course and the interface, and then the LevelInitializer, which is
 * handed what the earlier steps made. The section lists and palettes come from content files, and
 * each has a fallback, so an unusable file does not stop the build.
 */
#include "content/game/GameScene.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "camera/FollowTarget.h"
#include "camera/NameTagSpacing.h"
#include "camera/ViewClearance.h"
#include "content/VideoClosedNotice.h"
#include "content/game/GameCourse.h"
#include "content/game/GameHud.h"
#include "content/game/KnockoutReplayLook.h"
#include "content/game/WatcherModel.h"
#include "content/level/TrackPieces.h"
#include "content/obstacles/ObstacleClasses.h"
#include "content/racers/RacerOverheads.h"
#include "content/racers/RacerTemplates.h"
#include "content/sounds/SoundManagerObject.h"
#include "language/LanguageScript.h"
#include "level/CourseMaterials.h"
#include "level/CourseTables.h"
#include "level/LevelInitializer.h"
#include "level/SectionLibrary.h"
#include "platform/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/events/EventManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "race/GeneralManager.h"
#include "replay/ReplaySession.h"

namespace sprint {

namespace {

CameraManager* BuildLightsAndCamera() {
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
  cameraObject->AddComponent<ViewClearance>();  // after the camera has moved
  return manager;
}

// The sections of the random draws, as template names. Ids without a template (a file that did
// not load) are left out with a line; when the lists file itself is unusable, every section
// serves in both lists, so a race still has a course.
void FillSectionLists(LevelInitializer& level) {
  std::optional<SectionLists> lists = LoadContentFile(SectionLists::kFile, ReadSectionLists);
  if (!lists) {
    lists.emplace();
    lists->regular = lists->bonus = SectionLibrary::SectionIds(Engine::Current()->resources());
  }
  // Keeps the order of the ids and any repeats. Fallback ids pass the same check, and an id
  // without a template that stands in both lists is logged once for each. Templates have to be
  // registered before this runs, or every section is left out.
  auto names = [](const std::vector<std::string>& ids, std::vector<std::string>& out) {
    for (const std::string& id : ids) {
      std::string name = SectionLibrary::TemplateName(id);
      if (Engine::Current()->templates().Has(name))
        out.push_back(name);
      else
        Log::Error(std::string(SectionLists::kFile) + ": section \"" + id +
                   "\" has no usable file; it is left out of the draws");
    }
  };
  names(lists->regular, level.possibleSequences);
  names(lists->bonus, level.possibleBonusSequences);
}

// The level colours; one warm palette when the file is unusable.
void FillPalettes(LevelInitializer& level) {
  std::optional<PaletteTable> table = LoadContentFile(PaletteTable::kFile, ReadPaletteTable);
  if (!table) {
    table.emplace();
    table->palettes.push_back(
        {"Fallback", Color::Hex(0xf6e7c8), Color::Hex(0xff5a5f), Color::Hex(0x3fa7ff)});
  }
  // Three parallel lists: one index gives the ground, hazard and sub-hazard colours of the same
  // palette, so they must grow together.
  for (const Palette& p : table->palettes) {
    level.groundColorList.push_back(p.ground);
    level.hazardColorList.push_back(p.hazard);
    level.subHazardColorList.push_back(p.subHazard);
  }
  level.sandMaterials = {CourseMaterials::Ground()};
  level.hazardMaterial = CourseMaterials::Hazard();
  level.subHazardMaterial = CourseMaterials::SubHazard();
}

}  // namespace

void BuildGameScene() {
  BuildRaceScene(false);
}

// The two modes differ in whether the key exists: a creative race stores 0, the other deletes it.
// The level is returned so that a caller can go on adjusting it; BuildGameScene drops it.
LevelInitializer* BuildRaceScene(bool creativeMode) {
  // The scene start writes the same flag; the race recorder reads it first (composed races are
  // staged, not played, and are not recorded).
  if (creativeMode)
    SavedKeys::Creative.Set(0);
  else
    SavedKeys::Creative.Delete();
  // Has to come after the flag above is written. AfterGameSceneBuild is its counterpart at the
  // end, and in between BuildGameHud asks the current session whether it is playing back.
  ReplaySession::BeforeGameSceneBuild();  // before anything draws a random number
  GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  AddSoundManager();
  std::vector<ObjectPoolItem> pooled = {
      {"PlayerHit", 4, true},
      {"SmokePuff", 4, true},
      {"CoinPickUp", 4, true},
      {"FlyingCoin", 20, true},
  };
  // The obstacles' items have to join before the next line, which moves the list into the Pool;
  // later additions here would not reach it.
  for (ObjectPoolItem& item : ObstaclePoolItems()) pooled.push_back(item);
  GameObject::Create("Pool")->AddComponent<Pool>(std::move(pooled));
  ConfigureRacerLayers();
  CourseFrame course = BuildCourseFrame();

  // Made after the course, which supplies the end line, and before the interface, whose buttons
  // capture it by reference. It has to outlive those buttons.
  auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  gameManager->endLineTransform = course.endLine;
  WatcherBubble bubble = BuildGameHud(*gameManager);
  gameManager->videoClosedNotice = BuildVideoClosedNotice();
  CameraManager* camera = BuildLightsAndCamera();

  // The fields are filled in after the component is added, so nothing it does at that moment can
  // count on them.
  auto* level = GameObject::Create("LevelInitializer")->AddComponent<LevelInitializer>();
  level->isCreativeMode = creativeMode;
  level->gameManager = gameManager;
  level->cameraManager = camera;
  level->platforms = course.platforms;
  level->startingLine = course.startingLine;
  level->tutorialStartingLinePosition = course.tutorialStartingLinePosition;
  level->startingPositions = course.startingPositions;
  level->counterPosition = course.counterPosition;
  level->wallTransform = course.wall;
  level->frontBlockTransform = course.frontBlock;
  level->watcherBubble = bubble;
  // The index is the skin number in all three lists, so one number picks the player, AI or watcher
  // template of the same skin.
  for (int skin = 0; skin < RacerSkinCount(); ++skin) {
    level->playerModelTemplates.push_back(PlayerTemplateName(skin));
    level->aiModelTemplates.push_back(AITemplateName(skin));
    level->watcherModelTemplates.push_back(GameWatcherTemplateName(skin));
  }
  // Index 0 is the player, with the saved name; the other tags start blank. BuildRacerMarkers
  // numbers its markers the same way.
  level->nameTexts.push_back(MakeNameTag(SavedKeys::Name.Get(), true));
  for (int k = 1; k < LevelInitializer::kRacers; ++k)
    level->nameTexts.push_back(MakeNameTag("", false));
  // Comes after the last tag is made, since the loop hands over only those already in nameTexts.
  auto* spacing = GameObject::Create("NameTagSpacing")->AddComponent<NameTagSpacing>();
  for (GameObject* tag : level->nameTexts)
    spacing->tags.push_back(tag->GetComponent<FollowTarget>());
  level->sneakyBonusText = MakeBonusText(&level->sneakyBonusAnimator);
  FillSectionLists(*level);
  FillPalettes(*level);
  BuildKnockoutReplay();
  ReplaySession::AfterGameSceneBuild();
  return level;
}

}  // namespace sprint
