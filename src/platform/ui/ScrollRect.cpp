/*
 * Turns pointer drags, the glide after release and requests from code into moves of the content's
 * anchored position. Drags, the glide and ScrollIntoView go through MoveContent, which clamps and
 * notifies; SetVerticalNormalizedPosition writes the position itself and fires no event. The drag
 * handlers build up velocity_, and LateUpdate spends it once dragging_ is false.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Contract.h"
#include "platform/Time.h"

namespace sprint {

RectTransform* ScrollRect::ViewRect() const {
  if (auto* v = viewport.get()) return v;
  return RectOf(this);
}

// Callers divide by this to get canvas units: at scale 2, a drag of 100 moves the content 50. A
// zero scale counts as 1, so the division stays finite.
float ScrollRect::CanvasScale() const {
  auto* rt = ViewRect();
  SPOTLIGHT_EXPECT(rt, "a scroll view sits on a UI object (a RectTransform)", 1);
  float s = rt->lossyScale().y;
  return s != 0 ? s : 1;
}

float ScrollRect::ScrollRange() const {
  auto* c = content.get();
  auto* v = ViewRect();
  if (!c || !v) return 0;
  return std::max(0.f, c->rect().height - v->rect().height);
}

// The content's top-anchored offset: 0 shows its top, ScrollRange() shows its bottom. Content is
// expected anchored to the viewport's top (pivot y 1), as the builders make it.
float ScrollRect::verticalNormalizedPosition() const {
  auto* c = content.get();
  float range = ScrollRange();
  if (!c || range <= 0) return 1;
  return 1 - std::clamp(c->anchoredPosition().y / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  auto* c = content.get();
  if (!c) return;
  c->SetAnchoredPosition({c->anchoredPosition().x, (1 - std::clamp(t, 0.f, 1.f)) * ScrollRange()});
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
  RectTransform* view = ViewRect();
  if (!view || !content) return;
  velocity_ = {};
  // World corners: [0] bottom-left, [2] top-right, y up. Moving the content up shows what is below.
  auto v = view->GetWorldCorners();
  auto k = item.GetWorldCorners();
  float delta = 0;
  // World y points up, so an item bottom at 80 under a view bottom at 100 gives +20 and raises the
  // content.
  if (k[2].y > v[2].y)
    delta = v[2].y - k[2].y;
  else if (k[0].y < v[0].y)
    delta = v[0].y - k[0].y;
  if (delta != 0) MoveContent({0, delta / CanvasScale()});
}

void ScrollRect::MoveContent(Vector2 delta) {
  auto* c = content.get();
  if (!c) return;
  Vector2 p = c->anchoredPosition();
  Vector2 before = p;
  if (vertical) p.y = std::clamp(p.y + delta.y, 0.f, ScrollRange());
  if (horizontal) {
    auto* v = ViewRect();
    float range = v ? std::max(0.f, c->rect().width - v->rect().width) : 0;
    p.x = std::clamp(p.x + delta.x, -range, 0.f);
  }
  // Compared after clamping, so pushing against an end fires no event.
  if (p != before) {
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(p);
  }
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  Vector2 delta = event.delta / CanvasScale();
  MoveContent(delta);
  float dt = Time::unscaledDeltaTime();
  // Averaging halves the effect of one jerky frame: from rest, steady 1000 gives 500, then 750.
  if (dt > 0) velocity_ = Vector2::Lerp(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (dragging_ || !inertia) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0 || velocity_.sqrMagnitude() < 1) {
    velocity_ = {};
    return;
  }
  MoveContent(velocity_ * dt);
  // The power keeps the slowdown independent of frame rate: two half-second frames leave 0.135, as
  // one full second does.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

}  // namespace sprint
