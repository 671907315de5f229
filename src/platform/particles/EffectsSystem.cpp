/*
 * Keeps the lists of enabled particle systems and trails, advances them, then turns what they hold
 * into geometry. Components register when enabled and unregister when disabled; OnAnimate steps
 * them and OnAfterLateUpdate reads the result. Both lists may change while a step runs, and
 * stepping_ governs how removals are handled then.
 */
#include "platform/particles/EffectsSystem.h"

#include <algorithm>

#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace sprint {

namespace {
// Registering twice leaves one entry, so nothing is stepped twice in a frame.
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item, bool stepping) {
  for (auto& ref : list)
    if (ref == item) ref = nullptr;
  // Erasing during a step would shift the entries that the OnAnimate loops index, so the slot
  // stays null until they finish.
  if (!stepping) std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

// Defined here because the header only forward declares Billboard, and the vector member needs the
// complete type.
EffectsSystem::EffectsSystem() = default;
EffectsSystem::~EffectsSystem() = default;

uint64_t EffectsSystem::NextEffectSeed() {
  // The counter gives systems that wake under the same random state different starting values.
  uint64_t seed = ++wokenInScene_ * 0x9e3779b97f4a7c15ULL;
  if (Engine* engine = Engine::Current())
    for (uint64_t word : engine->random().state())
      seed ^= word + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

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
  // The count is fixed up front, so an effect registered during the step waits for the next one;
  // indexing survives the vector reallocating.
  for (size_t i = 0, n = systems_.size(); i < n; ++i)
    if (ParticleSystem* s = systems_[i].get(); s && s->isActiveAndEnabled()) s->Simulate(deltaTime);
  for (size_t i = 0, n = trails_.size(); i < n; ++i)
    if (TrailRenderer* t = trails_[i].get(); t && t->isActiveAndEnabled()) t->Simulate(deltaTime);
  stepping_ = false;
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
  std::erase_if(trails_, [](const Ref<TrailRenderer>& r) { return !r; });
}

void EffectsSystem::OnAfterLateUpdate() {
  Engine* engine = Engine::Current();
  RenderSystem* rs = engine ? engine->GetSystem<RenderSystem>() : nullptr;
  if (!rs || !rs->device().WantsFrame()) return;  // a frame nobody draws needs no geometry
  billboards_.clear();
  for (auto& ref : systems_) {
    ParticleSystem* s = ref.get();
    if (!s || !s->isActiveAndEnabled()) continue;
    for (const Particle& p : s->particles())
      billboards_.push_back({s->WorldPosition(p), s->SizeOf(p), s->ColorOf(p), 0});
  }
  if (!billboards_.empty()) rs->DrawBillboards(billboards_);
  std::vector<float> widths;
  std::vector<Color> colors;
  for (auto& ref : trails_) {
    TrailRenderer* t = ref.get();
    if (!t || !t->isActiveAndEnabled()) continue;
    std::vector<Vector3> points = t->Positions();
    if (points.size() < 2) continue;
    widths.resize(points.size());
    colors.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      // Indexes follow Positions(), whose last entry may be the live head.
      widths[i] = t->WidthAt(static_cast<int>(i));
      colors[i] = t->ColorAt(static_cast<int>(i));
    }
    rs->DrawRibbon(points, widths, colors);
  }
}

}  // namespace sprint
