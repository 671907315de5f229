/*
 * Turns anchors, pivot, offset and size into a local position, working from parent to child. The
 * setters store their values, count a change if there was one, and call ApplyLayout, which places
 * this node and then walks down through its RectTransform children. Sizes are not cached: rect()
 * works them out through the parent chain on every call.
 */
#include "platform/ui/RectTransform.h"

#include <memory>

#include "platform/scene/GameObject.h"

namespace sprint {

void RectTransform::Write(Vector2& field, Vector2 v) {
  // An equal value is not counted, yet the layout below still runs.
  if (field != v) ++rectChanges_;
  field = v;
  ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Write(anchorMin_, v);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Write(anchorMax_, v);
}
// Stores both anchors before the one layout pass, so nothing is placed against a half-changed
// pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (anchorMin_ != min || anchorMax_ != max) ++rectChanges_;
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  Write(pivot_, v);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Write(anchoredPosition_, v);
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Write(sizeDelta_, v);
}

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  // The pivot sits at the lerp of the two offsets.
  Vector2 size = offsetMax - offsetMin;
  // With a 0.5 pivot, offsets (10, 20) and (-30, -40) give size (-40, -60) and position (-10,
  // -10).
  Vector2 at{offsetMin.x + (offsetMax.x - offsetMin.x) * pivot_.x,
             offsetMin.y + (offsetMax.y - offsetMin.y) * pivot_.y};
  if (sizeDelta_ != size || anchoredPosition_ != at) ++rectChanges_;
  sizeDelta_ = size;
  anchoredPosition_ = at;
  ApplyLayout();
}

UiRect RectTransform::parentRect() const {
  if (auto* p = ComponentCast<RectTransform>(static_cast<const Component*>(parent())))
    return p->rect();
  return {};
}

UiRect RectTransform::rect() const {
  UiRect parent = parentRect();
  // A parent 800 wide, anchors 0 to 1 and a sizeDelta of -40 give 760.
  float w = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  UiRect r = rect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
          TransformPoint({r.x + r.width, r.y + r.height, 0}),
          TransformPoint({r.x + r.width, r.y, 0})};
}

void RectTransform::ApplyLayout() {
  if (auto* p = ComponentCast<RectTransform>(static_cast<const Component*>(parent()))) {
    UiRect pr = p->rect();
    Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    Vector2 reference{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    Vector2 at = reference + anchoredPosition_;
    Vector3 current = localPosition();
    if (current.x != at.x || current.y != at.y) SetLocalPosition({at.x, at.y, current.z});
  }
  // Children are visited even when this node stayed put, because a new size moves them too. A
  // child with a plain Transform ends the walk on its branch.
  for (Transform* child : children())
    if (auto* rt = ComponentCast<RectTransform>(child)) rt->ApplyLayout();
}

GameObject* UiObject(std::string name, Transform* parent) {
  GameObject* go =
      GameObject::CreateWith(std::move(name), std::make_unique<RectTransform>(), parent);
  // No setter has run yet, so this call gives the new object its first position from the default
  // anchors.
  if (auto* rt = RectOf(go)) rt->ApplyLayout();
  return go;
}

GameObject* UiObject(std::string name, GameObject* parent) {
  return UiObject(std::move(name), parent ? &parent->transform() : nullptr);
}

RectTransform* RectOf(GameObject* object) {
  return object ? ComponentCast<RectTransform>(&object->transform()) : nullptr;
}

RectTransform* RectOf(const Component* component) {
  return component ? RectOf(&component->gameObject()) : nullptr;
}

}  // namespace sprint
