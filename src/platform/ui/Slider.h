#pragma once
// A horizontal value control: pressing or dragging along it sets the value; the fill rectangle
// stretches to the value and the handle sits at its end.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  UiEvent<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  // Changing the range clamps the value again (notifying when it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float normalizedValue() const;
  // Clamped (and rounded with wholeNumbers); notifies when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override { SetFromPointer(event.position); }
  void OnDrag(const PointerEventData& event) override { SetFromPointer(event.position); }
  void LateUpdate() override;

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vector2 screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace sprint
