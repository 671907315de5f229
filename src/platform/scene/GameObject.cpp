/*
 * Implements an object's creation, activation and component list. Creation goes through the
 * current engine, which is then told of attached components, tag changes and active changes. An
 * object is active in the hierarchy only when its own flag and its parent's state both are, and
 * RefreshActive carries a change down the subtree.
 */
#include "platform/scene/GameObject.h"

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)) {
  // The raw pointer is taken before ownership moves into components_, where the Transform is the
  // first entry.
  transform_ = transform.get();
  transform_->gameObject_ = this;
  transform_->SetName(this->name());
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWith(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
  Engine* engine = Engine::Current();
  SPOTLIGHT_EXPECT(engine, "objects are made in a running engine", nullptr);
  return engine->CreateGameObject(std::move(name), std::move(transform), parent);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("GameObject " + name() + ": layer " + std::to_string(layer) + " is outside 0-31");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  // Only a real change of layer reaches the watcher, if the transform has one.
  if (TransformWatcher* watcher = transform_->watcher()) watcher->OnTransformChanged(*transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->SetName(name());
  components_.push_back(std::move(component));
  // The engine hears last, when the component already has its owner and name and GetComponent can
  // find it.
  engine_->OnComponentAttached(raw);
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  engine_->NoteSceneChange();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  // A root counts as having an active parent. Under an inactive parent, SetActive(true) only
  // stores the flag, and it takes effect when the parent is switched on.
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Set before the components are told, so the loop can notice when one of them switches the
  // object back.
  activeInHierarchy_ = now;
  engine_->NoteSceneChange();
  // Components may add components or children while they are told; walk by index and copy.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
    Component* c = components_[i].get();
    if (now)
      engine_->ActivateComponent(c);
    else
      engine_->DeactivateComponent(c);
  }
  if (activeInHierarchy_ != now) return;  // a step switched the object again; that call recursed
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActive(now);
}

void GameObject::RemoveComponent(Component* component) {
  engine_->Destroy(component);
}

}  // namespace sprint
