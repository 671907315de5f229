/*
 * Turns presses and releases into one event type, told apart by its first argument; when there is
 * no event manager, the touch is dropped.
 */
#include "content/game/TouchSurface.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"

namespace sprint {

void TouchSurface::OnPointerDown(const PointerEventData& event) {
  if (EventManager* bus = EventManager::Instance())
    bus->QueueEvent(ScreenTouchedEvent(true, event));
}

void TouchSurface::OnPointerUp(const PointerEventData& event) {
  if (EventManager* bus = EventManager::Instance())
    bus->QueueEvent(ScreenTouchedEvent(false, event));
}

}  // namespace sprint
