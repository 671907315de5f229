#pragma once
// A Transform laid out as a rectangle inside its parent's rectangle. The anchors are fractions of
// the parent rectangle; sizeDelta is what the rectangle adds to the anchors' span; anchoredPosition
// is the pivot's offset from the anchors' reference point (the anchors lerped by the pivot).
// Units are canvas units with y up. Writing any value lays out this subtree at once, so
// localPosition, rect() and world corners are always current.
// Every write that changes a value is counted (rectChanges), so the UI system's layout pass,
// which stacks children by their sizes, runs only when something it reads has changed.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

namespace sprint {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  bool operator==(const UiRect&) const = default;
};

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Stretches over the parent with the given insets (left, bottom) and (right, top).
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);

  // The rectangle in local units, relative to the pivot.
  UiRect rect() const;
  Vector2 size() const { return rect().size(); }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The parent's rectangle (the parent must be a RectTransform; else a zero-sized one).
  UiRect parentRect() const;

  // Recomputes localPosition from the parent's rectangle, then does the same for the children.
  void ApplyLayout();

  static uint64_t rectChanges() { return rectChanges_; }

 private:
  // Stores v (counting a change) and lays out the subtree.
  void Write(Vector2& field, Vector2 v);
  static inline uint64_t rectChanges_ = 0;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

class GameObject;
// A new UI object (with a RectTransform) under the given parent.
GameObject* UiObject(std::string name, Transform* parent);
GameObject* UiObject(std::string name, GameObject* parent);
inline GameObject* UiObject(std::string name, std::nullptr_t = nullptr) {
  return UiObject(std::move(name), static_cast<Transform*>(nullptr));
}
// The RectTransform of a UI object (null when the object has a plain Transform).
RectTransform* RectOf(GameObject* object);
RectTransform* RectOf(const Component* component);

}  // namespace sprint
