/*
 * Runs a ground tile through shaking, falling and rising. Update tests the three flags in the
 * order ascending, falling, shattering, so one phase acts per frame. A trigger entry starts the
 * shaking, the two timers end the shaking and the fall, and the height saved by Start ends the
 * rise.
 */
#include "obstacles/ShatteringGround.h"

#include "platform/Time.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace sprint {

void ShatteringGround::Start() {
  Hazard::Start();
  startingPosition = transform().position();
  if (shatteredTop) shatteredTopStartingPosition = shatteredTop->localPosition();
}

// Anything that moves sets it off: racers, trunks, balls. The course itself never does (the tile
// passes the void zone under the course on its way down and back up).
void ShatteringGround::OnTriggerEnter(Collider& other) {
  Hazard::OnTriggerEnter(other);
  if (isFalling || !other.attachedRigidbody()) return;
  // An entry while the tile rises still counts: the flag waits, and the timer runs once the rise
  // is over.
  isShattering = true;
  currentTimeBeforeExploding = 0;
}

void ShatteringGround::Update() {
  Hazard::Update();
  Transform& tile = transform();
  if (isAscending) {
    Vector3 p = tile.position();
    p.y += kRiseStep;
    // Clamped because a 0.5 step can overshoot: from 0.3 below rest it would end 0.2 above.
    if (p.y >= startingPosition.y) {
      p.y = startingPosition.y;
      isAscending = false;
    }
    tile.SetPosition(p);
  } else if (isFalling) {
    currentTimeBeforeAscending += Time::deltaTime();
    if (currentTimeBeforeAscending >= timeBeforeAscending) {
      isFalling = false;
      isAscending = true;
    }
    tile.Translate({0, -kFallStep, 0});
  } else if (isShattering) {
    currentTimeBeforeExploding += Time::deltaTime();
    if (currentTimeBeforeExploding >= timeBeforeExploding)
      FallApart();
    else
      Shake();
  }
}

void ShatteringGround::Shake() {
  if (!shatteredTop) return;
  float u = Random::Range(-1.f, 1.f);
  float v = Random::Range(-1.f, 1.f);
  shatteredTop->SetLocalPosition(shatteredTopStartingPosition +
                                 Vector3(u * magnitude, 0, v * magnitude));
}

void ShatteringGround::FallApart() {
  // Undoes the last random offset, so the top falls and returns aligned with the tile.
  if (shatteredTop) shatteredTop->SetLocalPosition(shatteredTopStartingPosition);
  isShattering = false;
  isFalling = true;
  currentTimeBeforeAscending = 0;
  if (crumbleEffect) crumbleEffect->Play();
}

}  // namespace sprint
