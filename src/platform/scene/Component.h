#pragma once
// Components and behaviours. The engine calls the steps below only for enabled components of
// active objects, in component creation order. Awake runs once, when the object is first active;
// Start runs once, before the component's first Update.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace sprint {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // The engine of the component's object.
  Engine& engine() const;
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Whether the engine's steps reach this component (Behaviour adds the enabled flag).
  virtual bool isEnabled() const { return true; }
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  bool hasAwoken() const { return awoken_; }

  // Engine steps (public so that engine systems can dispatch them).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnParticleCollision(GameObject&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledSeen_ = false;  // OnEnable delivered and OnDisable not yet
  bool awaitingConstruction_ = false;

 protected:
  bool isBehaviour_ = false;
};

// A component that can be switched on and off, and that owns routines.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isEnabled() const override { return enabled_; }

  // Runs the routine at once up to its first wait. Refused (with a warning) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;
  size_t routineCount() const;

  // Engine side: resume routines whose wait is over; drop stopped ones.
  void StepRoutines(bool endOfFramePass);
  void CompactRoutines();

 private:
  struct RoutineSlot {
    uint64_t id = 0;
    Routine routine;
    bool running = false;
    bool stopped = false;
  };
  void RunSlot(RoutineSlot& slot);

  bool enabled_ = true;
  int steppingDepth_ = 0;
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
};

}  // namespace sprint

#include "platform/scene/GameObject.h"

namespace sprint {
inline Engine& Component::engine() const {
  return gameObject_->engine();
}
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
}  // namespace sprint
