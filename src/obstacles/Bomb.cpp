#include "obstacles/Bomb.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void Bomb::Start() {
  Hazard::Start();
  isActivated = false;
  pool = Pool::Instance();
}

void Bomb::OnTriggerEnter(Collider&) {
  if (isActivated) return;
  isActivated = true;
  StartRoutine(Countdown());
}

// Counts whole seconds down to zero; a fuse of zero (or less) explodes at once, in the frame of
// the touch.
Routine Bomb::Countdown() {
  secondsLeft_ = timeBeforeExplosion;
  while (secondsLeft_ > 0) {
    co_await Seconds(1);
    --secondsLeft_;
  }
  Explode();
}

void Bomb::Explode() {
  if (GameObject* blast = pool ? pool->GetPooledObject(kExplosionKind) : nullptr) {
    blast->transform().SetPosition(transform().position() + kExplosionOffset);
    blast->SetActive(true);
    if (auto* effect = blast->GetComponent<ParticleSystem>()) effect->Play();
  }
  gameObject().SetActive(false);
}

}  // namespace sprint
