#include "content/creative/CreativeScene.h"

#include "camera/CameraManager.h"
#include "content/creative/CreativePanel.h"
#include "content/game/GameScene.h"
#include "creative/CreativeSetUp.h"
#include "level/LevelInitializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

void BuildCreativeScene() {
  LevelInitializer* level = BuildRaceScene(true);
  GameObject* panel = BuildCreativePanel(*level);
  auto* setUp = GameObject::Create("CreativeSetUp")->AddComponent<CreativeSetUp>();
  setUp->levelInitializer = level;
  setUp->creativePanel = panel;
  if (Transform* card = panel->transform().Find("CreativePanel"))
    setUp->panelCard = dynamic_cast<RectTransform*>(card);
  if (Transform* card = panel->transform().Find("GroundPicker"))
    setUp->pickerCard = dynamic_cast<RectTransform*>(card);
  if (level->watcherBubble.object)
    setUp->raceCanvas = level->watcherBubble.object->GetComponentInParent<Canvas>();
  if (CameraManager* camera = level->cameraManager.get()) {
    setUp->cameraTransform = &camera->transform();
    setUp->introOffset = camera->offsetCounter;
  }
  // The panel covers the left three fifths of a portrait screen: further back and to the left,
  // the racers stand in the strip on the right.
  setUp->offsetBesidePanel = {-3.8f, 11.5f, -18};
}

}  // namespace sprint
