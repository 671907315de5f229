#pragma once
// One instance per type for one engine: the scene's singletons (a component sets itself when it
// is created and clears itself when it goes). The engine owns the registry and drops it with
// itself, so an instance never outlives its engine and two engines in one process never see each
// other's. Entries are plain pointers, read as they were set: a component that is being destroyed
// is still found until it clears itself. `alive` tells whether the object is still there for the
// accessors that look again once theirs is gone.
//
// Game code reads its singletons through the front doors below, which go to the engine that runs
// (null when none does).
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Object.h"

namespace sprint {

class InstanceRegistry {
 public:
  template <class T>
  T* Get() const {
    auto it = entries_.find(typeid(T));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.object);
  }
  // The entry, or null once its object has been destroyed (or when there is none).
  template <class T>
  T* GetAlive() const {
    auto it = entries_.find(typeid(T));
    if (it == entries_.end() || !it->second.alive || !*it->second.alive) return nullptr;
    return static_cast<T*>(it->second.object);
  }
  // Null removes the entry.
  template <class T>
  void Set(T* instance) {
    if (!instance) {
      entries_.erase(typeid(T));
      return;
    }
    const Object* base = instance;
    entries_[typeid(T)] = Entry{instance, base->lifeToken()};
  }
  // Clears the entry only while it still holds this instance (a copy on its way out leaves the
  // one that stays).
  template <class T>
  void Release(const T* instance) {
    if (instance && Get<T>() == instance) entries_.erase(typeid(T));
  }
  size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    void* object = nullptr;
    std::shared_ptr<bool> alive;
  };
  std::unordered_map<std::type_index, Entry> entries_;
};

// The registry of the engine that runs, or null when no engine exists.
InstanceRegistry* CurrentInstances();

template <class T>
T* CurrentInstance() {
  InstanceRegistry* registry = CurrentInstances();
  return registry ? registry->Get<T>() : nullptr;
}
template <class T>
void SetCurrentInstance(T* instance) {
  if (InstanceRegistry* registry = CurrentInstances()) registry->Set(instance);
}
template <class T>
void ReleaseCurrentInstance(const T* instance) {
  if (InstanceRegistry* registry = CurrentInstances()) registry->Release(instance);
}

}  // namespace sprint
