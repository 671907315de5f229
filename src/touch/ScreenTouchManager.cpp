#include "touch/ScreenTouchManager.h"

#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"

namespace sprint {

void ScreenTouchManager::Awake() {
  isTapToRun = SavedKeys::TapToRun.Get() == 1;
}

void ScreenTouchManager::Start() {
  eventManager = EventManager::Instance();
  if (eventManager) eventManager->AddListener(this, &ScreenTouchManager::OnPlayerLosing);
}

void ScreenTouchManager::OnDestroy() {
  if (eventManager && eventManager->HasListener(this, &ScreenTouchManager::OnPlayerLosing))
    eventManager->RemoveListener(this, &ScreenTouchManager::OnPlayerLosing);
}

void ScreenTouchManager::OnPlayerLosing(const PlayerLostEvent& e) {
  // A knock-out ends a tapped run: the racer comes back standing and waits for the next tap,
  // instead of running on into the watcher's light by itself.
  if (!isTapToRun || e.playerId != 0 || !isTapRunning_) return;
  isTapRunning_ = false;
  Report(false, PointerEventData{});
}

void ScreenTouchManager::OnPointerDown(const PointerEventData& eventData) {
  // Tapping to run: each press flips between running and standing; releases say nothing.
  if (isTapToRun) {
    isTapRunning_ = !isTapRunning_;
    Report(isTapRunning_, eventData);
    return;
  }
  Report(true, eventData);
}

void ScreenTouchManager::OnPointerUp(const PointerEventData& eventData) {
  if (!isTapToRun) Report(false, eventData);
}

void ScreenTouchManager::Report(bool isTouched, const PointerEventData& eventData) {
  // A press in the very first frame can come before Start.
  if (!eventManager) eventManager = EventManager::Instance();
  if (EventManager* bus = eventManager.get())
    bus->QueueEvent(ScreenTouchedEvent(isTouched, eventData));
}

ScreenTouchManager* ScreenTouchManager::CreateSurface(GameObject* canvas) {
  GameObject* surface = ui::Object("TouchSurface", canvas, ui::Anchors::Fill());
  surface->transform().SetAsFirstSibling();
  Image* image = surface->AddComponent<Image>();
  image->color = Color::clear();  // invisible, but it still catches the pointer
  image->raycastTarget = true;
  return surface->AddComponent<ScreenTouchManager>();
}

}  // namespace sprint
