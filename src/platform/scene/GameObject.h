#pragma once
// A named object in a scene: tag, layer, active flag, a Transform and components.
// Objects are owned by the engine; create them with GameObject::Create and remove them with
// Destroy (carried out at the end of the frame).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/Object.h"

namespace sprint {

class Component;
class Engine;
class Transform;

class GameObject : public Object {
 public:
  // A new object in the scene being built, or in the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a Transform subclass (a RectTransform for UI objects).
  static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform,
                                Transform* parent = nullptr);

  ~GameObject() override;

  // The engine that made the object and owns it.
  Engine& engine() const { return *engine_; }
  Transform& transform() const { return *transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Handle of the scene that owns this object (the persistent scene after DontDestroyOnLoad).
  int scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // The first component that is a T; cheap (no allocation, no dynamic_cast once the pair of
  // types has been seen).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Destroys one component at the end of the frame.
  void RemoveComponent(Component* component);

 private:
  friend class Engine;
  friend class Transform;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy for this subtree and runs the enable/disable steps.
  void RefreshActive(bool parentActive);

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  int scene_ = 0;
  Engine* engine_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sprint

#include "platform/scene/Transform.h"  // also defines the templates above that walk the hierarchy
