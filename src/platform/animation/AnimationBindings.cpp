#include "platform/animation/AnimationBindings.h"

#include <mutex>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace sprint {

namespace {

// Unchanged values are not written, so a held pose does not look like a teleport to physics.
std::unordered_map<std::string, AnimationBindings::Setter> BuiltIns() {
  std::unordered_map<std::string, AnimationBindings::Setter> map;
  map["localPosition"] = [](GameObject& go, const AnimValue& v) {
    if (auto* p = std::get_if<Vector3>(&v); p && go.transform().localPosition() != *p)
      go.transform().SetLocalPosition(*p);
  };
  map["localRotation"] = [](GameObject& go, const AnimValue& v) {
    if (auto* q = std::get_if<Quaternion>(&v); q && go.transform().localRotation() != *q)
      go.transform().SetLocalRotation(*q);
  };
  map["localScale"] = [](GameObject& go, const AnimValue& v) {
    if (auto* s = std::get_if<Vector3>(&v); s && go.transform().localScale() != *s)
      go.transform().SetLocalScale(*s);
  };
  map["active"] = [](GameObject& go, const AnimValue& v) {
    if (auto* b = std::get_if<bool>(&v); b && go.activeSelf() != *b) go.SetActive(*b);
  };
  return map;
}

std::unordered_map<std::string, AnimationBindings::Setter>& Registry() {
  static std::unordered_map<std::string, AnimationBindings::Setter> registry = BuiltIns();
  return registry;
}

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void AnimationBindings::Register(const std::string& property, Setter setter) {
  std::lock_guard lock(RegistryMutex());
  Registry()[property] = std::move(setter);
}

const AnimationBindings::Setter* AnimationBindings::Find(const std::string& property) {
  std::lock_guard lock(RegistryMutex());
  auto& registry = Registry();
  auto it = registry.find(property);
  return it == registry.end() ? nullptr : &it->second;
}

}  // namespace sprint
