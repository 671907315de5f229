#pragma once
// The race's touch surface: the whole screen behind the interface. Every press and release on it
// (a finger, the mouse, or Space, which the input system turns into the same pointer) is queued
// as ScreenTouchedEvent. It stands in for the touch input component until that one joins the
// scene; the record and its path are the same.
#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class TouchSurface : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
};

}  // namespace sprint
