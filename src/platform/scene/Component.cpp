/*
 * Forwards component queries to the owning object, and runs the enabled flag and the routines of a
 * behaviour. A routine runs once inside StartRoutine and is later resumed by StepRoutines;
 * stopping one only marks its slot, and CompactRoutines erases it when no stepping is under way.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace sprint {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
  return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
  // The only query here that accepts a component without an object; it answers false.
  return gameObject_ && gameObject_->activeInHierarchy() && isEnabled();
}

Behaviour::~Behaviour() {
  routines_.clear();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Engine& engine = this->engine();
  engine.NoteSceneChange();
  // Before Awake or on an inactive object only the flag changes, and no callback is made from
  // here.
  if (!hasAwoken() || !gameObject().activeInHierarchy()) return;
  if (on)
    engine.OnComponentEnabled(this);
  else if (enabledSeen_) {
    // Cleared before the call, so a nested disable from inside OnDisable cannot deliver it twice.
    enabledSeen_ = false;
    OnDisable();
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("routine not started: " + name() + " is inactive");
    return {};
  }
  // One counter serves all behaviours, so a handle from one never matches a routine of another.
  static uint64_t nextId = 1;
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextId++;
  slot->routine = std::move(routine);
  // The slot lives on the heap, so this pointer stays good when a routine starts others and the
  // vector grows.
  RoutineSlot* raw = slot.get();
  routines_.push_back(std::move(slot));
  RoutineHandle handle{raw->id};
  // While the depth is above zero nothing is erased, so a stop or a nested start from inside the
  // routine cannot free the slot in use.
  ++steppingDepth_;
  RunSlot(*raw);
  --steppingDepth_;
  CompactRoutines();
  return handle;
}

void Behaviour::RunSlot(RoutineSlot& slot) {
  // Makes StepRoutines pass over a routine that is already on the call stack.
  slot.running = true;
  slot.routine.Resume();
  slot.running = false;
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  for (auto& slot : routines_)
    if (slot->id == handle.id) slot->stopped = true;
  CompactRoutines();
}

void Behaviour::StopAllRoutines() {
  for (auto& slot : routines_) slot->stopped = true;
  CompactRoutines();
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  for (auto& slot : routines_)
    if (slot->id == handle.id) return !slot->stopped && !slot->routine.done();
  return false;
}

size_t Behaviour::routineCount() const {
  size_t n = 0;
  for (auto& slot : routines_) n += !slot->stopped && !slot->routine.done();
  return n;
}

void Behaviour::StepRoutines(bool endOfFramePass) {
  if (routines_.empty()) return;
  ++steppingDepth_;
  size_t count = routines_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    // Fetched by index on every turn, since a resumed routine may add slots and move the vector's
    // storage.
    RoutineSlot* slot = routines_[i].get();
    if (slot->stopped || slot->running || !slot->routine.ReadyToResume(endOfFramePass)) continue;
    RunSlot(*slot);
  }
  --steppingDepth_;
  CompactRoutines();
}

void Behaviour::CompactRoutines() {
  // A routine may stop itself (or its object) while it runs: its frame goes once it has suspended.
  if (steppingDepth_ > 0) return;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& slot) {
    return !slot->running && (slot->stopped || slot->routine.done());
  });
}

}  // namespace sprint
