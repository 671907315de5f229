#include "replay/RacePlayback.h"

#include "events/GameEvents.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "race/GameManager.h"

namespace sprint {

void RacePlayback::Begin(const RaceRecord& record) {
  record_ = record;
  eventManager_ = EventManager::Instance();
  Prepare(0);
}

void RacePlayback::LateUpdate() {
  Prepare(next_);
}

void RacePlayback::PauseFor(long frame) {
  const std::vector<RaceRecord::Pause>& pauses = record_.pauses;
  while (pause_ < pauses.size() && pauses[pause_].frame + pauses[pause_].frames <= frame) ++pause_;
  const bool paused = pause_ < pauses.size() && pauses[pause_].frame <= frame;
  if (paused == (Time::timeScale() == 0)) return;
  // Set before the frame begins, as the race's pause was: the engine scales the frame's time
  // as it starts. Through the race's own pause, so the card shows as it did.
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame(paused);
  if (paused != (Time::timeScale() == 0)) Time::SetTimeScale(paused ? 0.f : 1.f);
}

void RacePlayback::Prepare(long frame) {
  next_ = frame + 1;
  PauseFor(frame);
  Vector2 pointer;
  bool havePointer = false;
  if (run_ < record_.pointer.size()) {
    const RaceRecord::PointerRun& run = record_.pointer[run_];
    pointer = {run.x, run.y};
    havePointer = true;
    if (++runFrame_ >= run.frames) {
      ++run_;
      runFrame_ = 0;
    }
  }
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (havePointer && input)  // window pixels: y runs down
    input->Feed(InputEvent::Mouse(InputEvent::Type::MouseMove, pointer.x,
                                  static_cast<float>(input->height()) - pointer.y));
  for (; touch_ < record_.touches.size() && record_.touches[touch_].frame <= frame; ++touch_) {
    if (!eventManager_) continue;
    PointerEventData data;
    data.position = pointer;
    data.pressPosition = pointer;
    eventManager_->QueueEvent(ScreenTouchedEvent(record_.touches[touch_].touched, data));
  }
}

}  // namespace sprint
