#pragma once
// Placement of an object: local position, rotation and scale relative to its parent, and the
// world values derived from them. Children are kept in order.
//
// World values are cached: a write to the local values (or a new parent) marks this transform
// and everything below it stale; a read refreshes the chain above first, then this one. Every
// stale transform has only stale transforms below it, so marking stops at the first stale one.
// The cached values are computed with the same arithmetic, in the same order, as walking the
// parents would, so they are the same floats.
#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class Transform;

// Told when a watched transform's world placement may have changed (it moved, a parent moved, it
// has a new parent) and when its object's layer changed: what keeps its own copy of placements
// (the physics world) learns what changed without walking everything it holds.
class TransformWatcher {
 public:
  virtual void OnTransformChanged(Transform& transform) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

  Vector3 position() const { return World().position; }
  Quaternion rotation() const { return World().rotation; }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const { return World().scale; }
  // Parent matrices times this one's translation * rotation * scale (renderers draw with it).
  const glm::mat4& localToWorldMatrix() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;

  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler angles about the local axes.
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

  Transform* parent() const { return parent_; }
  Transform* root();
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;

  // Increases whenever any transform gets a new parent or a new place among its siblings (what
  // UI layout, which stacks children in order, watches).
  static uint64_t hierarchyChanges() { return hierarchyChanges_; }

  // Increases whenever this transform's local values are written; max over the parent chain.
  uint64_t version() const { return version_; }
  uint64_t hierarchyVersion() const { return World().hierarchyVersion; }

  // The local values with their version. RestorePose puts a transform back exactly, version
  // included, so that what watches versions (the physics) sees no move at all: for showing a
  // moment again while the scene is held (Engine::HoldScene), not for game logic.
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    uint64_t version = 0;
  };
  Pose SavePose() const { return {localPosition_, localRotation_, localScale_, version_}; }
  void RestorePose(const Pose& pose);

  // One watcher at most. It is told at least once after each read of the world values that a
  // later change makes stale (a transform whose world values stay stale is not told again).
  void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
  TransformWatcher* watcher() const { return watcher_; }

 private:
  struct WorldCache {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    uint64_t hierarchyVersion = 0;
  };
  const WorldCache& World() const {
    if (worldStale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkWorldStale();
  void Touch();
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  static inline uint64_t hierarchyChanges_ = 0;
  Transform* parent_ = nullptr;
  TransformWatcher* watcher_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
  mutable WorldCache world_;
  mutable glm::mat4 matrix_{1.f};
  mutable bool worldStale_ = true;
  mutable bool matrixStale_ = true;
};

}  // namespace sprint

// GameObject's hierarchy templates need Transform complete.
namespace sprint {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace sprint
