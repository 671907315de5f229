/*
 * While a race is being composed, Update handles the panel key and LateUpdate then fits the cards
 * and places the camera, reading the active state that Update left on the panel. Once isComposing
 * turns false, the one thing still done is switching the race canvas on.
 */
#include "creative/CreativeSetUp.h"

#include <algorithm>

#include "level/LevelInitializer.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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
    // Start left this canvas off, so the first update after composing ends turns it on.
    if (Canvas* canvas = raceCanvas.get(); canvas && !canvas->enabled()) canvas->SetEnabled(true);
    return;
  }
  if (!Input::GetKeyDown(KeyCode::H)) return;
  // An H typed into a text field is a letter, not the shortcut.
  if (UiSystem* ui = UiSystem::Current(); ui && ui->wantsTextInput()) return;
  if (GameObject* panel = creativePanel.get()) ShowPanel(!panel->activeSelf());
}

// The scale is worked out afresh from sizeDelta, not from the current scale, so repeated calls do
// not compound: height 1000 in room 800 gives 0.8, in room 1200 gives 1. A height or room of zero
// or less also gives 1.
void CreativeSetUp::FitHeight(RectTransform& card, float room) {
  const float height = card.sizeDelta().y;
  const float scale = height > 0 && room > 0 ? std::min(1.f, room / height) : 1.f;
  if (card.localScale().x != scale) card.SetLocalScale({scale, scale, 1});
}

void CreativeSetUp::LateUpdate() {
  if (!isComposing()) return;
  UiSystem* ui = UiSystem::Current();
  Canvas* canvas = panelCard ? panelCard->GetComponentInParent<Canvas>() : nullptr;
  if (ui && canvas && canvas->scaleFactor() > 0) {
    // The screen in canvas units, as the coming layout will measure it.
    const float screen = ui->screenSize().y / canvas->scaleFactor();
    FitHeight(*panelCard, screen - 2 * panelMargin);
    if (pickerCard) FitHeight(*pickerCard, screen * pickerHeightShare);
  }
  if (!cameraTransform) return;
  // levelInitializer is not null here, because isComposing has checked it.
  const std::vector<GameObject*>& racers = levelInitializer->characters;
  if (racers.empty() || !racers[0]) return;
  GameObject* panel = creativePanel.get();
  if (!panel || !panel->activeSelf()) {
    cameraTransform->SetPosition(racers[0]->transform().position() + introOffset);
    return;
  }
  // Null racers are skipped; racers[0] was checked above, so count is at least 1 in the division.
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
