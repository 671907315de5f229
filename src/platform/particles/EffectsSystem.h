#pragma once
// Steps the particle systems and trails once a frame (animate slot, game time) and hands them to
// the renderer (when the engine has one) as billboards and ribbons.
#include <cstdint>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Object.h"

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

  // The seed of a particle system waking now. It comes from the game's random state (read, not
  // drawn from) and the number of systems woken since the scene loaded, so that a race and its
  // replay play the same effects even when one came from the menu and the other did not.
  uint64_t NextEffectSeed();
  void OnSceneUnloading() override { wokenInScene_ = 0; }

  void OnAnimate(float deltaTime) override;
  // Hands this frame's particles and trails to the renderer, before it draws.
  void OnAfterLateUpdate() override;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  std::vector<Ref<TrailRenderer>> trails_;
  bool stepping_ = false;
  uint64_t wokenInScene_ = 0;
  std::vector<Billboard> billboards_;  // reused between frames
};

}  // namespace sprint
