/*
 * Passes each current touch to the event system under its finger id, as held down until its phase
 * is Ended; without an engine it does nothing.
 */
#include "content/game/PointerRelay.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace sprint {

void PointerRelay::Update() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  EventSystem& events = engine->GetOrAddSystem<EventSystem>();
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch touch = Input::GetTouch(i);
    bool down = touch.phase != TouchPhase::Ended;
    events.ProcessPointer(touch.fingerId, touch.position, down);
  }
}

}  // namespace sprint
