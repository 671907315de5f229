#pragma once
// Steps every enabled animator once a frame, in the order they were enabled.
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Object.h"

namespace sprint {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  void Register(Animator* animator);
  void Unregister(Animator* animator);
  void OnAnimate(float deltaTime) override;
  size_t animatorCount() const;

 private:
  std::vector<Ref<Animator>> animators_;
  bool stepping_ = false;
};

}  // namespace sprint
