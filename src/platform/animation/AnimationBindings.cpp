/*
 * Maps property names to functions that write a sampled AnimValue onto a GameObject, in one table
 * shared by the whole process. The table is filled with the built-in setters on first use;
 * Register adds or replaces entries and Find hands out pointers into it, both under the same
 * mutex. Each built-in setter first checks which kind the value holds, so a key of another kind
 * changes nothing.
 */
#include "platform/animation/AnimationBindings.h"

#include <mutex>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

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
  // UI: a RectTransform's anchored position (x and y of the key) and the colour or alpha of
  // every graphic on the object (an image and its outline fade together).
  map["anchoredPosition"] = [](GameObject& go, const AnimValue& v) {
    // An object with a plain Transform gives null here, and the track then has no effect on it.
    auto* rect = dynamic_cast<RectTransform*>(&go.transform());
    auto* p = std::get_if<Vector3>(&v);
    if (rect && p && (rect->anchoredPosition() != Vector2{p->x, p->y}))
      rect->SetAnchoredPosition({p->x, p->y});
  };
  map["color"] = [](GameObject& go, const AnimValue& v) {
    if (auto* c = std::get_if<Color>(&v))
      for (Graphic* g : go.GetComponents<Graphic>()) g->color = *c;
  };
  map["alpha"] = [](GameObject& go, const AnimValue& v) {
    // Only the alpha channel is written, so each graphic keeps its own red, green and blue.
    if (auto* a = std::get_if<float>(&v))
      for (Graphic* g : go.GetComponents<Graphic>()) g->color.a = *a;
  };
  return map;
}

std::unordered_map<std::string, AnimationBindings::Setter>& Registry() {
  // Built on the first call rather than at program start, so a Register made from another static
  // initialiser still finds the built-ins in place.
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

// The pointer leads to the element inside the map. It survives later registrations, because an
// unordered_map does not move its elements when it grows and no entry is erased here.
const AnimationBindings::Setter* AnimationBindings::Find(const std::string& property) {
  std::lock_guard lock(RegistryMutex());
  auto& registry = Registry();
  auto it = registry.find(property);
  return it == registry.end() ? nullptr : &it->second;
}

}  // namespace sprint
