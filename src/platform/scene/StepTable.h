#pragma once
// Which per-frame steps (FixedUpdate, Update, LateUpdate) a component's type defines, so that the
// engine's passes visit only the components that have the step: transforms, renderers and
// colliders cost nothing a frame. The answer is worked out once per concrete type by asking
// which function the type's virtual table would call, compared with what a Transform (which
// defines none of them) calls; where the compiler offers no such question, every component is
// taken to have every step, as before.
#include <cstdint>
#include <typeindex>
#include <unordered_map>

namespace sprint {

class Component;

enum StepBits : uint8_t { kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4 };

class StepTable {
 public:
  // The steps of the component's type; reference is any component that overrides none.
  uint8_t StepsOf(Component& component, Component& reference);

 private:
  std::unordered_map<std::type_index, uint8_t> byType_;
};

}  // namespace sprint
