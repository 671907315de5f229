#pragma once
// An on/off switch: a click flips it; the check graphic shows while it is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  // Joins a radio group (null leaves it).
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.get(); }
  // Notifies onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData&) override;
  void LateUpdate() override;
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace sprint
