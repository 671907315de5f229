#pragma once
// Steps the particle systems and trails once a frame (animate slot, game time) and hands them to
// the renderer, when there is one.
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"

namespace sprint {

class ParticleSystem;
class TrailRenderer;

class EffectsSystem : public EngineSystem {
 public:
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  void Register(TrailRenderer* trail);
  void Unregister(TrailRenderer* trail);

  void OnAnimate(float deltaTime) override;
  void OnRender() override;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  std::vector<Ref<TrailRenderer>> trails_;
  bool stepping_ = false;
};

}  // namespace sprint
