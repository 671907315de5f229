/*
 * Holds the on state, mirrors it in the check graphic and keeps the group informed.
 */
#include "platform/ui/Toggle.h"

namespace sprint {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // The group switches the others off before this toggle's listeners run. Those calls pass false,
  // so they never come back to the group.
  if (on && group_) group_->NotifyToggleOn(this);
  onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  // Brings a graphic assigned or switched elsewhere back in line with the state.
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

}  // namespace sprint
