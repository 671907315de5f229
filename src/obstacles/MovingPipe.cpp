#include "obstacles/MovingPipe.h"

#include "obstacles/Dice.h"
#include "platform/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void MovingPipe::Awake() {
  ownTransform = &transform();
}

// The slide's origin is taken when the pipe first becomes active, after its section has placed
// it.
void MovingPipe::Start() {
  startZ = ownTransform->position().z;
  pool = Pool::Instance();
}

void MovingPipe::Update() {
  if (!canMove) return;
  ownTime += Time::deltaTime();
  timeSinceLastFire += Time::deltaTime();
  Vector3 p = ownTransform->position();
  p.z = startZ + (reversed ? -1.f : 1.f) * Mathf::PingPong(ownTime * kSlideRate, range);
  ownTransform->SetPosition(p);
  if (timeSinceLastFire > fireRate) {
    canMove = false;
    StartRoutine(Fire());
    timeSinceLastFire = 0;
  }
}

Routine MovingPipe::Fire() {
  co_await Seconds(0.5);
  if (GameObject* holder = pool ? pool->GetPooledObject(kDiceKind) : nullptr) {
    holder->transform().SetParent(ownTransform, true);
    holder->transform().SetLocalPosition(Vector3::zero());
    holder->SetActive(true);
    // A pipe turned any way at all fires to the right (the engine reads yaw in [0, 360)).
    Transform* first =
        holder->transform().childCount() > 0 ? holder->transform().GetChild(0) : nullptr;
    if (Dice* dice = first ? first->gameObject().GetComponent<Dice>() : nullptr)
      dice->ActivateDice(ownTransform->localEulerAngles().y > 0);
    holder->transform().SetParent(nullptr, true);
  }
  co_await Seconds(0.5);
  canMove = true;
}

}  // namespace sprint
