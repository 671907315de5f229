#pragma once
// Steps the particle systems and trails once a frame (animate slot, game time) and hands them to
// the renderer (when the engine has one) as billboards and ribbons.
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"

namespace sprint {

class ParticleSystem;
class TrailRenderer;
struct Billboard;

class EffectsSystem : public EngineSystem {
 public:
  EffectsSystem();
  ~EffectsSystem() override;
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  void Register(TrailRenderer* trail);
  void Unregister(TrailRenderer* trail);

  void OnAnimate(float deltaTime) override;
  // Hands this frame's particles and trails to the renderer, before it draws.
  void OnAfterLateUpdate() override;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  std::vector<Ref<TrailRenderer>> trails_;
  bool stepping_ = false;
  std::vector<Billboard> billboards_;  // reused between frames
};

}  // namespace sprint
