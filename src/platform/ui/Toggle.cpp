#include "platform/ui/Toggle.h"

namespace sprint {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

}  // namespace sprint
