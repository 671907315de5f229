/*
 * Counts frame time while the watcher's flag is clear and, once past fireRate, places a pooled
 * trunk at its own position and switches it on.
 */
#include "obstacles/RollingTrunkSpawner.h"

#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void RollingTrunkSpawner::Start() {
  ownTransform = &transform();
  currentT = 0;
  pool = Pool::Instance();
  eventManager_ = EventManager::Instance();
  if (eventManager_) eventManager_->AddListener(this, &RollingTrunkSpawner::OnCounterTurning);
  Spawn();
}

void RollingTrunkSpawner::Update() {
  if (counterIsWatching) return;
  currentT += Time::deltaTime();
  if (currentT > fireRate) Spawn();
}

void RollingTrunkSpawner::OnDestroy() {
  if (eventManager_ && eventManager_->HasListener(this, &RollingTrunkSpawner::OnCounterTurning))
    eventManager_->RemoveListener(this, &RollingTrunkSpawner::OnCounterTurning);
}

void RollingTrunkSpawner::OnCounterTurning(const CounterIsTurningEvent& e) {
  counterIsWatching = e.isTurningTowardPlayers;
}

void RollingTrunkSpawner::Spawn() {
  if (GameObject* trunk = pool ? pool->GetPooledObject(kTrunkKind) : nullptr) {
    // Placed before it is switched on, so that it does not become active where its last use ended,
    // perhaps below the height at which it switches itself off.
    trunk->transform().SetPosition(ownTransform->position());
    trunk->SetActive(true);
  }
  // Also reset when the pool gave nothing, so the next try waits a full interval.
  currentT = 0;
}

}  // namespace sprint
