#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sprint {

namespace {
// Scene order: objects by creation (their ids grow), components by their place on the object
// (attached in id order).
bool SceneOrderLess(const Component* a, const Component* b) {
  uint64_t ga = a->gameObject().id(), gb = b->gameObject().id();
  return ga != gb ? ga < gb : a->id() < b->id();
}
}  // namespace

ComponentIndex::List& ComponentIndex::Create(std::type_index type, Matcher matches,
                                             const Objects& objects) {
  auto list = std::make_unique<List>();
  list->matches = matches;
  for (const auto& go : objects)
    for (const auto& c : go->components())
      if (c->alive() && matches(c.get())) list->members.push_back(c.get());
  List& raw = *list;
  lists_.emplace(type, std::move(list));
  listsByConcreteType_.clear();  // every concrete type may belong to the new list
  return raw;
}

const std::vector<ComponentIndex::List*>& ComponentIndex::ListsFor(Component* component) {
  auto [it, added] = listsByConcreteType_.try_emplace(typeid(*component));
  if (added)
    for (auto& [type, list] : lists_)
      if (list->matches(component)) it->second.push_back(list.get());
  return it->second;
}

void ComponentIndex::Add(Component* component) {
  if (lists_.empty()) return;
  for (List* list : ListsFor(component)) {
    auto& members = list->members;
    if (members.empty() || SceneOrderLess(members.back(), component))
      members.push_back(component);  // the usual case: a component of the newest object
    else
      members.insert(std::upper_bound(members.begin(), members.end(), component, SceneOrderLess),
                     component);
    ++version_;
  }
}

void ComponentIndex::RemoveDead() {
  for (auto& [type, list] : lists_) {
    size_t before = list->members.size();
    std::erase_if(list->members, [](Component* c) { return !c->alive(); });
    if (list->members.size() != before) ++version_;
  }
}

void ComponentIndex::Clear() {
  lists_.clear();
  listsByConcreteType_.clear();
  ++version_;
}

}  // namespace sprint
