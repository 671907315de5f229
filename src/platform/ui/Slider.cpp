/*
 * Maps a pointer position to a value and the value back to anchors of the fill and handle. Both
 * SetValue and SetValueWithoutNotify store through Clamp and refresh the visuals; only SetValue
 * raises onValueChanged.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace sprint {

float Slider::Clamp(float v) const {
  // std::clamp needs ordered bounds, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. A reversed range works: from 10 to 0, the value 7.5 gives
  // 0.25.
  return maxValue == minValue ? 0
                              : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue = v;
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  maxValue = v;
  SetValue(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vector2 screen) {
  auto* rt = RectOf(this);
  if (!rt || !IsInteractable()) return;
  auto c = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  float width = c[3].x - c[0].x;
  if (width == 0) return;
  // On a slider from x 100 to 300, a pointer at 150 gives 0.25, which is 2.5 in a range of 0 to
  // 10.
  float t = std::clamp((screen.x - c[0].x) / width, 0.f, 1.f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (auto* fill = fillRect.get()) fill->SetAnchorMax({t, fill->anchorMax().y});
  if (auto* handle = handleRect.get())
    handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // The range fields are public and can change without the setters, so the anchors are refreshed
  // here too.
  UpdateVisuals();
}

}  // namespace sprint
