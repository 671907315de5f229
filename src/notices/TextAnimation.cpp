/*
 * Runs a timer whose share of the duration drives both scale and alpha. Play rewinds it and
 * applies the first pose at once, Update advances it, and reaching 1 or being disabled leaves the
 * full-size pose.
 */
#include "notices/TextAnimation.h"

#include "platform/Time.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

void TextAnimation::Awake() {
  // Read before ApplyAt writes a scale; read later, an enlarged scale would pass for the resting
  // one.
  restScale_ = transform().localScale();
}

void TextAnimation::OnEnable() {
  if (playOnEnable) Play();
}

void TextAnimation::OnDisable() {
  if (playing_) ApplyAt(1);  // never left half-grown
  playing_ = false;
}

void TextAnimation::Play() {
  elapsed_ = 0;
  playing_ = true;
  ApplyAt(0);
}

float TextAnimation::progress() const {
  return duration > 0 ? Mathf::Clamp01(elapsed_ / duration) : 1.f;
}

void TextAnimation::Update() {
  if (!playing_) return;
  elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  float t = progress();
  ApplyAt(t);
  if (t >= 1) playing_ = false;
}

void TextAnimation::ApplyAt(float t) {
  // At t 0.5 eased is 0.875, so a startScale of 1.6 gives a factor of 1.075.
  float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease out: fast start, gentle landing
  float factor = Mathf::LerpUnclamped(startScale, 1.f, eased);
  transform().SetLocalScale(restScale_ * factor);
  if (fade)
    if (auto* setAlpha = AnimationBindings::Find("alpha")) (*setAlpha)(gameObject(), eased);
}

}  // namespace sprint
