/*
 * Hands out the three course materials from a set kept by the current engine. Each accessor names
 * a member and a colour, and OrFallback returns that member or, with no engine running, a new
 * material.
 */
#include "level/CourseMaterials.h"

#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

namespace {

// Holds the materials for the lifetime of its engine.
class CourseMaterialSet : public EngineSystem {
 public:
  MaterialPtr ground = Material::Create(Color::Hex(0xf6e7c8));
  MaterialPtr hazard = Material::Create(Color::Hex(0xff5a5f));
  MaterialPtr subHazard = Material::Create(Color::Hex(0x3fa7ff));
};

CourseMaterialSet* Set() {
  Engine* engine = Engine::Current();
  return engine ? &engine->GetOrAddSystem<CourseMaterialSet>() : nullptr;
}

// Without an engine each call makes a separate material, so recolouring one leaves the others
// alone. The fallback colours repeat those of CourseMaterialSet and must be changed together with
// them.
MaterialPtr OrFallback(MaterialPtr CourseMaterialSet::*member, Color fallback) {
  if (CourseMaterialSet* set = Set()) return set->*member;
  return Material::Create(fallback);
}

}  // namespace

MaterialPtr CourseMaterials::Ground() {
  return OrFallback(&CourseMaterialSet::ground, Color::Hex(0xf6e7c8));
}
MaterialPtr CourseMaterials::Hazard() {
  return OrFallback(&CourseMaterialSet::hazard, Color::Hex(0xff5a5f));
}
MaterialPtr CourseMaterials::SubHazard() {
  return OrFallback(&CourseMaterialSet::subHazard, Color::Hex(0x3fa7ff));
}

}  // namespace sprint
