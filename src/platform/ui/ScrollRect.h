#pragma once
// Vertical drag scrolling of a content rectangle inside a clipped viewport (give the viewport a
// RectMask2D). The content keeps its top edge between the viewport's top and the point where its
// bottom meets the viewport's bottom; after a fling it glides and slows down.
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this object's rectangle
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  UiEvent<Vector2> onValueChanged;

  // 1 at the top of the content, 0 at the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  // Scrolls the least that shows all of `item` (a rectangle in the content), as far as the
  // content goes; a glide in progress stops.
  void ScrollIntoView(const RectTransform& item);
  Vector2 velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void LateUpdate() override;

 private:
  RectTransform* ViewRect() const;
  float ScrollRange() const;  // how far the content can move up
  float CanvasScale() const;
  void MoveContent(Vector2 deltaUnits);
  Vector2 velocity_;
  bool dragging_ = false;
};

}  // namespace sprint
