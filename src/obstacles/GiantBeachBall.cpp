/*
 * Computes the ball's place and roll from the game clock instead of adding up steps, so balls with
 * equal settings stay in step whenever they were activated. The danger line is fetched once and
 * keeps its own height; without a pool or a free line the ball rolls alone.
 */
#include "obstacles/GiantBeachBall.h"

#include "platform/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void GiantBeachBall::Start() {
  Hazard::Start();
  Pool* pool = Pool::Instance();
  if (GameObject* line = pool ? pool->GetPooledObject(kLineKind) : nullptr) {
    Vector3 p = line->transform().position();
    line->transform().SetPosition({CourseCentreX(), p.y, transform().position().z});
    line->SetActive(true);
    dangerLine_ = line;
  }
}

void GiantBeachBall::Update() {
  Hazard::Update();
  float clock = Time::time() * rotateSpeed;
  Transform& t = transform();
  Vector3 p = t.position();
  // With startingT 0 and rotateSpeed 2, time 0 gives -1.75 from the centre, time 1 gives 0.25, and
  // time 2.5 gives 0.25 again on the way back.
  p.x = CourseCentreX() + Mathf::PingPong(startingT + clock, kTrackSpan) - kTrackSpan / 2;
  t.SetPosition(p);
  float roll = Mathf::PingPong(72 * startingT + 72 * clock, 360) - 150;
  t.SetRotation(Quaternion::Euler({roll, 90, 0}));
}

float GiantBeachBall::CourseCentreX() const {
  Transform* parent = transform().parent();
  return parent ? parent->position().x : 0;
}

void GiantBeachBall::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitColliderRacer(collision)) KnockOut(*racer, Guard::Control, nullptr);
}

}  // namespace sprint
