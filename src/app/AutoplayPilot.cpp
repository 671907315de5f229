#include "app/AutoplayPilot.h"

#include "core/EventManager.h"
#include "obstacles/Hazard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "race/GameManager.h"
#include "racers/PlayerController.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {
// Probes along the lane: a racer at full speed covers this stretch in about 0.6 s.
constexpr float kProbeSteps[] = {0.9f, 1.8f, 2.7f};
constexpr float kProbeRadius = 0.55f;
constexpr float kProbeHeight = 0.9f;
}  // namespace

bool AutoplayPilot::ObstacleAhead(Vector3 position) {
  for (float ahead : kProbeSteps) {
    Vector3 centre{position.x, position.y + kProbeHeight, position.z + ahead};
    for (Collider* collider : Physics::OverlapSphere(centre, kProbeRadius))
      if (collider && !collider->isTrigger() && collider->GetComponentInParent<Hazard>())
        return true;
  }
  return false;
}

void AutoplayPilot::Start() {
  eventManager_ = EventManager::Instance();
  if (auto* player = FindObjectOfType<PlayerController>()) racer_ = &player->transform();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &AutoplayPilot::OnGameStarting);
  eventManager_->AddListener(this, &AutoplayPilot::OnGameEnding);
  eventManager_->AddListener(this, &AutoplayPilot::OnCounterTurning);
  GameManager* gm = GameManager::Instance;
  if (gm && gm->gameHasStarted && !gm->gameIsOver) {
    auto* watcher = FindObjectOfType<CountingCharacter>();
    racing_ = true;
    watcherLooking_ = watcher && watcher->isFacingRacers();
    Steer();
  }
}

void AutoplayPilot::Update() {
  if (!racing_ || neverStops) return;
  bool blocked = racer_ && ObstacleAhead(racer_->position());
  waitedFor_ = blocked ? waitedFor_ + Time::deltaTime() : 0.f;
  waiting_ = blocked && waitedFor_ < kMaxWait;
  Steer();
}

void AutoplayPilot::OnDestroy() {
  Hold(false);
}

void AutoplayPilot::OnGameStarting(const GameStartedEvent&) {
  racing_ = true;
  Steer();
}

void AutoplayPilot::OnGameEnding(const GameFinishedEvent&) {
  racing_ = false;
}

void AutoplayPilot::OnCounterTurning(const CounterIsTurningEvent& e) {
  watcherLooking_ = e.isTurningTowardPlayers;
  Steer();
}

void AutoplayPilot::Steer() {
  if (!racing_) return;
  Hold(neverStops || (!watcherLooking_ && !waiting_));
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
