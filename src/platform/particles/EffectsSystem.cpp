#include "platform/particles/EffectsSystem.h"

#include <algorithm>

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

namespace sprint {

namespace {
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item, bool stepping) {
  for (auto& ref : list)
    if (ref == item) ref = nullptr;
  if (!stepping) std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

void EffectsSystem::Register(ParticleSystem* system) {
  Add(systems_, system);
}
void EffectsSystem::Unregister(ParticleSystem* system) {
  Remove(systems_, system, stepping_);
}
void EffectsSystem::Register(TrailRenderer* trail) {
  Add(trails_, trail);
}
void EffectsSystem::Unregister(TrailRenderer* trail) {
  Remove(trails_, trail, stepping_);
}

void EffectsSystem::OnAnimate(float deltaTime) {
  stepping_ = true;
  for (size_t i = 0, n = systems_.size(); i < n; ++i)
    if (ParticleSystem* s = systems_[i].get(); s && s->isActiveAndEnabled()) s->Simulate(deltaTime);
  for (size_t i = 0, n = trails_.size(); i < n; ++i)
    if (TrailRenderer* t = trails_[i].get(); t && t->isActiveAndEnabled()) t->Simulate(deltaTime);
  stepping_ = false;
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
  std::erase_if(trails_, [](const Ref<TrailRenderer>& r) { return !r; });
}

void EffectsSystem::OnRender() {
  // Drawing goes through the renderer's billboard and ribbon calls once it is part of the engine.
}

}  // namespace sprint
