#include "app/AutoplayPilot.h"

#include "core/EventManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "race/GameManager.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

void AutoplayPilot::Start() {
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &AutoplayPilot::OnGameStarting);
  eventManager_->AddListener(this, &AutoplayPilot::OnCounterTurning);
  GameManager* gm = GameManager::Instance;
  if (gm && gm->gameHasStarted && !gm->gameIsOver) {
    auto* watcher = FindObjectOfType<CountingCharacter>();
    Hold(neverStops || !watcher || !watcher->isFacingRacers());
  }
}

void AutoplayPilot::OnDestroy() {
  Hold(false);
}

void AutoplayPilot::OnGameStarting(const GameStartedEvent&) {
  Hold(true);
}

void AutoplayPilot::OnCounterTurning(const CounterIsTurningEvent& e) {
  Hold(neverStops || !e.isTurningTowardPlayers);
}

void AutoplayPilot::Hold(bool held) {
  if (held == holding_ || !eventManager_) return;
  holding_ = held;
  PointerEventData touch;
  touch.position = {270, 300};  // low in the middle of the screen, where a thumb rests
  touch.pressPosition = touch.position;
  eventManager_->QueueEvent(ScreenTouchedEvent(held, touch));
}

}  // namespace sprint
