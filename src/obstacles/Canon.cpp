/*
 * Counts time up and, past fireRate, restarts the shooting animation and launches a pooled ball.
 * If the pool yields none, that shot is skipped and the timer still starts over.
 */
#include "obstacles/Canon.h"

#include "obstacles/CanonBall.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void Canon::Start() {
  Hazard::Start();
  currentT = startingT;
  pool = Pool::Instance();
}

void Canon::Update() {
  Hazard::Update();
  currentT += Time::deltaTime();
  // With fireRate 3 and startingT 2, the first shot comes just over 1 second after activation.
  if (currentT > fireRate) {
    currentT = 0;
    if (animator) animator->Play("Shoot", 0, 0);
    Fire();
  }
}

Vector3 Canon::FireDirection() const {
  return transform().eulerAngles().y == 0 ? Vector3(-1, 0, 0) : Vector3(1, 0, 0);
}

void Canon::Fire() {
  GameObject* ball = pool ? pool->GetPooledObject(kBallKind) : nullptr;
  if (!ball) return;
  // Placed before it is switched on, so a reused ball does not appear where its last flight ended.
  ball->transform().SetPosition(firePoint ? firePoint->position() : transform().position());
  ball->SetActive(true);
  if (auto* canonBall = ball->GetComponent<CanonBall>()) canonBall->Init(FireDirection());
}

}  // namespace sprint
