#include "obstacles/MarkedStrike.h"

#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "racers/Character.h"

namespace sprint {

void MarkedStrike::Start() {
  Hazard::Start();
  cycle_ = StartRoutine(Cycle());
}

// Switching the obstacle off ends its sequence; switching it back on starts a fresh cycle from
// its phase (the first activation starts it in Start).
void MarkedStrike::OnEnable() {
  if (hasStarted() && !IsRoutineRunning(cycle_)) cycle_ = StartRoutine(Cycle());
}

Routine MarkedStrike::Cycle() {
  const Schedule s = schedule();
  t_ = startingTime * fireRate();
  PlayStrike(startingTime);
  for (;;) {
    if (t_ < s.impact) SetMarker(redColor);
    co_await WaitUntil(s.impact);
    if (t_ < s.impactEffectEnd && hitParticle) hitParticle->Play();
    co_await WaitUntil(s.impactEffectEnd);
    SetMarker(WhiteColor);
    co_await WaitUntil(s.warning);
    if (s.warning < s.cycle) {
      SetMarker(redColor);
      co_await WaitUntil(s.cycle);
    }
    t_ = 0;
    PlayStrike(0);
  }
}

// While the timer is short of the moment: advance it by the frame time and wait for the end of
// the frame.
Routine MarkedStrike::WaitUntil(float moment) {
  while (t_ < moment) {
    t_ += Time::deltaTime();
    co_await EndOfFrame();
  }
}

void MarkedStrike::SetMarker(const Color& colour) {
  if (hitLocationSprite) hitLocationSprite->color = colour;
}

void MarkedStrike::PlayStrike(float normalizedTime) {
  if (animator) animator->Play(schedule().strikeState, 0, normalizedTime);
}

void MarkedStrike::OnCollisionEnter(const Collision& collision) {
  if (Character* racer = HitBodyRacer(collision)) KnockOut(*racer, Guard::State, nullptr);
}

}  // namespace sprint
