#pragma once
// An on/off switch: a click flips it; the check graphic shows while it is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  // Notifies onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }
  void LateUpdate() override;

 private:
  bool isOn_ = false;
};

}  // namespace sprint
