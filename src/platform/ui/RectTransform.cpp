#include "platform/ui/RectTransform.h"

#include <memory>

#include "platform/GameObject.h"

namespace sprint {

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  ApplyLayout();
}

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  sizeDelta_ = offsetMax - offsetMin;
  // The pivot sits at the lerp of the two offsets.
  anchoredPosition_ = {offsetMin.x + (offsetMax.x - offsetMin.x) * pivot_.x,
                       offsetMin.y + (offsetMax.y - offsetMin.y) * pivot_.y};
  ApplyLayout();
}

UiRect RectTransform::parentRect() const {
  if (auto* p = ComponentCast<RectTransform>(static_cast<const Component*>(parent())))
    return p->rect();
  return {};
}

UiRect RectTransform::rect() const {
  UiRect parent = parentRect();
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
  for (Transform* child : children())
    if (auto* rt = ComponentCast<RectTransform>(child)) rt->ApplyLayout();
}

GameObject* UiObject(std::string name, Transform* parent) {
  GameObject* go =
      GameObject::CreateWith(std::move(name), std::make_unique<RectTransform>(), parent);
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
