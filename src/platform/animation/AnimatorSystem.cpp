/*
 * Keeps a duplicate-free list of animators and steps the active, enabled ones in registration
 * order. Unregistering during a pass only blanks the slot, and the pass sweeps blank slots out
 * when it ends.
 */
#include "platform/animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/animation/Animator.h"

namespace sprint {

void AnimatorSystem::Register(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.emplace_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
  for (auto& ref : animators_)
    if (ref == animator) ref = nullptr;
  // Erasing while OnAnimate walks the list would shift later entries under its index and leave its
  // saved count too large, so a slot blanked mid-pass waits for the sweep there.
  if (!stepping_) std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

void AnimatorSystem::OnAnimate(float deltaTime) {
  stepping_ = true;
  size_t count = animators_.size();  // animators enabled during the pass start next frame
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    animator->Step(animator->unscaledTime ? Time::unscaledDeltaTime() : deltaTime);
  }
  stepping_ = false;
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

size_t AnimatorSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                           [](const Ref<Animator>& r) { return bool(r); }));
}

}  // namespace sprint
