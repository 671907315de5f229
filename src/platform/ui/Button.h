#pragma once
// A pressable control: onClick runs when a press and release land on it without dragging.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace sprint
