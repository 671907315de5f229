/*
 * Fills an engine with the game's scenes and object templates in a single call. Scenes are handed
 * over as a name and a builder function, and templates go in through one Register call per family,
 * all into the registry that the engine owns.
 */
#include "content/GameContent.h"

#include "content/coins/CoinContent.h"
#include "content/creative/ColorPickerScene.h"
#include "content/creative/CreativeScene.h"
#include "content/game/GameScene.h"
#include "content/game/LocalisedLabel.h"
#include "content/game/WatcherModel.h"
#include "content/level/TrackPieces.h"
#include "content/menu/MenuScene.h"
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleGallery.h"
#include "content/racers/RacerTemplates.h"
#include "content/racers/RacerTestScene.h"
#include "content/sounds/SoundManagerObject.h"
#include "language/LanguageScript.h"
#include "platform/events/EventManager.h"
#include "sound/SoundManager.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "race/GeneralManager.h"
#include "tuning/Tunings.h"

namespace sprint {

// The engine is only borrowed for the call; the scene lambdas capture nothing, so they hold no
// reference to it.
void RegisterGameContent(Engine& engine) {
  // The tunings are read (and what cannot be used is logged) once, at start.
  Tunings::Current();
  // A scene's number is its place in this order: MenuScene 0, GameScene 1, CreativeScene 2. A
  // scene put in front of these would shift their numbers.
  SceneManager& scenes = engine.scenes();
  scenes.AddToBuild("MenuScene", [] { BuildMenuScene(); });
  scenes.AddToBuild("GameScene", [] { BuildGameScene(); });
  scenes.AddToBuild("CreativeScene", [] { BuildCreativeScene(); });
  scenes.AddToBuild("RacerTestScene", [] { BuildRacerTestScene(); });
  RegisterObstacleGalleryScenes(scenes);
  scenes.AddToBuild(kColorPickerScene, [] { BuildColorPickerScene(); });
  RegisterRacerTemplates(engine.templates());
  RegisterWatcherTemplates(engine.templates());
  RegisterCourseSections(engine);
  RegisterObstacleTemplates(engine.templates());
  RegisterCoinTemplates(engine.templates());
}

}  // namespace sprint
