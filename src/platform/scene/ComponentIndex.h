#pragma once
// The engine's lists of live components by type, so that finding every camera, renderer or light
// never walks the whole scene. A list is made the first time a type is asked for (one walk over
// the components then) and kept up to date from then on: each attached component joins the lists
// of the types it is (which lists those are is worked out once per concrete type), destroyed ones
// leave at the end-of-frame flush. Lists keep scene order, the order a walk over the objects
// would give: by the object's creation, then by the component's place on it. Activity is not
// tracked here; callers skip inactive objects and disabled components as they go.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/ComponentCast.h"

namespace sprint {

class Component;
class GameObject;

class ComponentIndex {
 public:
  using Matcher = bool (*)(Component*);
  using Objects = std::vector<std::unique_ptr<GameObject>>;

  // The components that are a T (or derive from it), in scene order; dead ones may remain until
  // the next flush.
  template <class T>
  const std::vector<Component*>& Of(const Objects& objects) {
    static_assert(std::is_polymorphic_v<T>);
    auto it = lists_.find(typeid(T));
    if (it != lists_.end()) return it->second->members;
    return Create(
               typeid(T), [](Component* c) { return ComponentCast<T>(c) != nullptr; }, objects)
        .members;
  }
  // Increases whenever a list gains or loses a member.
  uint64_t version() const { return version_; }

  void Add(Component* component);
  void RemoveDead();
  void Clear();

 private:
  struct List {
    Matcher matches = nullptr;
    std::vector<Component*> members;
  };
  List& Create(std::type_index type, Matcher matches, const Objects& objects);
  const std::vector<List*>& ListsFor(Component* component);

  std::unordered_map<std::type_index, std::unique_ptr<List>> lists_;
  // For each concrete component type attached since the last list was made: its lists.
  std::unordered_map<std::type_index, std::vector<List*>> listsByConcreteType_;
  uint64_t version_ = 0;
};

}  // namespace sprint
