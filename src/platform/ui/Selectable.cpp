#include "platform/ui/Selectable.h"

namespace sprint {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::SetKeyboardFocus(bool focused) {
  focused_ = focused;
  ApplyTint();
}

void Selectable::ApplyTint() {
  if (Graphic* g = targetGraphic.get())
    g->tint = !interactable ? disabledColor
              : pressed_    ? pressedColor
              : focused_    ? focusedColor
                            : normalColor;
}

}  // namespace sprint
