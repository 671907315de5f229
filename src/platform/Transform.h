/*
 * Places an object in a tree and converts between its local and world space. The local values and
 * the parent and child links are the stored state; the inline world helpers go through position(),
 * rotation() and their setters. The templates at the end search the tree for components, downwards
 * through children() or upwards through parent(), with the object itself first in both cases.
 */
#pragma once
// Placement of an object: local position, rotation and scale relative to its parent, and the
// world values derived from them. Children are kept in order.
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace sprint {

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

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  // The three axes are the fixed unit axes turned by the world rotation, so scale does not affect
  // them.
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  // Rotation only: position and scale play no part, so the length of d is kept.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;

  // The step is along world axes however the object or its parents are turned: {0, -0.1, 0} lowers
  // the object by 0.1.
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

  // Increases whenever this transform's local values are written; max over the parent chain.
  uint64_t version() const { return version_; }
  uint64_t hierarchyVersion() const;

 private:
  void Touch();
  Vector3 localPosition_;
  Quaternion localRotation_;
  // One, not zero: a zero scale would collapse the object and its children to a point.
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
};

}  // namespace sprint

// GameObject's hierarchy templates need Transform complete.
namespace sprint {

// Searches depth first: the object itself, then each child's whole branch in sibling order, so a
// match deep under the first child wins over one on the second child.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search of its branch unless includeInactive is set.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Same order as the single search, parents before their children; the list is empty when nothing
// matches.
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
  // Starts at the object itself and returns the nearest match without testing whether objects are
  // active. This lets a collider on a child object find the Character above it.
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace sprint
