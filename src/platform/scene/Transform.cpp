/*
 * Keeps the local placement as the source and derives world values and a matrix from it on demand.
 * The world setters convert into the parent's space and end in the local ones, which take a new
 * version through Touch and mark the subtree stale; the next read recomputes through the parent
 * chain. Parent and child links are edited together in SetParent, which also passes the parent's
 * scene and active state on to the object.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/render/RenderMath.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sprint {

namespace {
// One counter serves all transforms, so that the maximum over a parent chain rises on a write to
// any ancestor. With a parent at 5 and a child at 9, writing the parent gives it 10 and the
// child's hierarchyVersion goes from 9 to 10; separate counters would give the parent 6 and leave
// the maximum at 9.
uint64_t gTransformVersion = 0;
}

Transform::~Transform() = default;

void Transform::Touch() {
  version_ = ++gTransformVersion;
  MarkWorldStale();
}

void Transform::MarkWorldStale() {
  // Both flags are needed: RefreshWorld clears one and localToWorldMatrix the other, so stopping
  // on a single flag could leave the other cache out of date here and below.
  if (worldStale_ && matrixStale_) return;  // so is everything below
  // Set before the watcher is told, so that a read from inside its callback recomputes instead of
  // returning old values.
  worldStale_ = matrixStale_ = true;
  if (watcher_) watcher_->OnTransformChanged(*this);
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
  if (!parent_) {
    world_ = {localPosition_, localRotation_, localScale_, version_};
  } else {
    const WorldCache& p = parent_->World();
    // As TransformPoint of the parent: position + rotation * (lossyScale * local).
    world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
    world_.rotation = p.rotation * localRotation_;
    // Scales multiply per axis, so the shear of a rotated child under an unevenly scaled parent
    // appears in localToWorldMatrix but not in these values.
    world_.scale = Vector3::Scale(p.scale, localScale_);
    world_.hierarchyVersion = std::max(version_, p.hierarchyVersion);
  }
  worldStale_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (matrixStale_) {
    glm::mat4 local = TrsMatrix(localPosition_, localRotation_, localScale_);
    matrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    matrixStale_ = false;
  }
  return matrix_;
}

void Transform::RestorePose(const Pose& pose) {
  localPosition_ = pose.position;
  localRotation_ = pose.rotation;
  localScale_ = pose.scale;
  version_ = pose.version;
  // Used instead of Touch, which would take a new version; the caches are still marked and a
  // watcher can still be told.
  MarkWorldStale();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Normalized on every call, so that rounding from repeated Rotate calls does not build up.
  localRotation_ = Quaternion::Normalize(q);
  Touch();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), p);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  return rotation() * Vector3::Scale(lossyScale(), v);
}

// Divides per axis and gives 0 where the divisor is 0, so a flattened axis yields no infinity: (6,
// 4, 2) by (2, 0, 1) is (3, 0, 2).
static Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto d = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return SafeDivide(Quaternion::Inverse(rotation()) * (p - position()), lossyScale());
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 dir = worldTarget - position();
  // A target at this very position gives no direction to face, so the rotation is left alone.
  if (Vector3::Normalize(dir) == Vector3::zero()) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make one its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Read while the old parent is still linked: a stale cache would otherwise be worked out through
  // the new one.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++hierarchyChanges_;
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // The new local scale is the old world scale over the new parent's: 6 under a parent of 2
    // becomes 3.
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    SetLocalScale(SafeDivide(worldScale, parentScale));
  } else {
    Touch();
  }
  GameObject& go = gameObject();
  if (parent_) go.scene_ = parent_->gameObject().scene_;
  // An object without a parent is treated as if it stood under an active one.
  go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the limit is the number of other siblings. Moving A to 2 in A,
  // B, C leaves B, C and inserts at the end; SetAsLastSibling passes 3 and is clamped to the same
  // place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  ++hierarchyChanges_;
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Goes down one level per name and takes the first child that matches, without going back to try a
// later child of the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace sprint
