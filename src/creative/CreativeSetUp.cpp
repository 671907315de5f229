#include "creative/CreativeSetUp.h"

#include "level/LevelInitializer.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace sprint {

bool CreativeSetUp::isComposing() const {
  const LevelInitializer* level = levelInitializer.get();
  return level && level->isCreativeMode && !level->creativeRaceStarted;
}

void CreativeSetUp::ShowPanel(bool shown) {
  if (GameObject* panel = creativePanel.get(); panel && isComposing()) panel->SetActive(shown);
}

void CreativeSetUp::Start() {
  if (Application::isCaptureRun()) ShowPanel(false);
  if (Canvas* canvas = raceCanvas.get()) canvas->SetEnabled(!isComposing());
}

void CreativeSetUp::Update() {
  if (!isComposing()) {
    if (Canvas* canvas = raceCanvas.get(); canvas && !canvas->enabled()) canvas->SetEnabled(true);
    return;
  }
  if (!Input::GetKeyDown(KeyCode::H)) return;
  if (UiSystem* ui = UiSystem::Current(); ui && ui->wantsTextInput()) return;
  if (GameObject* panel = creativePanel.get()) ShowPanel(!panel->activeSelf());
}

void CreativeSetUp::LateUpdate() {
  if (!isComposing() || !cameraTransform) return;
  const std::vector<GameObject*>& racers = levelInitializer->characters;
  if (racers.empty() || !racers[0]) return;
  GameObject* panel = creativePanel.get();
  if (!panel || !panel->activeSelf()) {
    cameraTransform->SetPosition(racers[0]->transform().position() + introOffset);
    return;
  }
  Vector3 sum;
  int count = 0;
  for (GameObject* racer : racers)
    if (racer) {
      sum += racer->transform().position();
      ++count;
    }
  cameraTransform->SetPosition(sum * (1.f / static_cast<float>(count)) + offsetBesidePanel);
}

}  // namespace sprint
