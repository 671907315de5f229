/*
 * Finds which per-frame step functions a component type overrides and remembers the answer by
 * type. The test compares the functions that virtual calls would reach on the component and on a
 * reference component.
 */
#include "platform/scene/StepTable.h"

#include "platform/scene/Component.h"

namespace sprint {

namespace {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
// GCC's bound member function extension: the function a virtual call on the object would reach.
using StepFunction = void (*)(Component*);
template <void (Component::*Step)()>
StepFunction Target(Component& c) {
  // Looks up the virtual target without calling it.
  return (StepFunction)(c.*Step);
}
#pragma GCC diagnostic pop
uint8_t Compute(Component& c, Component& reference) {
  uint8_t steps = 0;
  if (Target<&Component::FixedUpdate>(c) != Target<&Component::FixedUpdate>(reference))
    steps |= kFixedUpdateStep;
  if (Target<&Component::Update>(c) != Target<&Component::Update>(reference)) steps |= kUpdateStep;
  if (Target<&Component::LateUpdate>(c) != Target<&Component::LateUpdate>(reference))
    steps |= kLateUpdateStep;
  return steps;
}
#else
// Without the GCC extension overrides can't be detected, so all three steps are reported and none
// is missed.
uint8_t Compute(Component&, Component&) {
  return kFixedUpdateStep | kUpdateStep | kLateUpdateStep;
}
#endif
}  // namespace

uint8_t StepTable::StepsOf(Component& component, Component& reference) {
  // Keyed by the dynamic type: the first component of a type decides for the later ones.
  auto [it, added] = byType_.try_emplace(typeid(component));
  if (added) it->second = Compute(component, reference);
  return it->second;
}

}  // namespace sprint
