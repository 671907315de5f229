/*
 * Keeps the pressed and focused flags and turns them into the look of the target graphic. The tint
 * is derived afresh from the flags on each call of ApplyTint, while the glow overwrites the
 * image's shadow settings and so has to save and restore them.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Image.h"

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
  ShowFocusGlow(focused);
}

void Selectable::ShowFocusGlow(bool shown) {
  auto* image = dynamic_cast<Image*>(targetGraphic.get());
  // Acting only on a change matters: a second call with true would save the glow itself as the
  // image's own shadow.
  if (!image || shown == glowing_) return;
  glowing_ = shown;
  if (shown) {
    ownShadow_ = {image->shadow, image->shadowColor, image->shadowOffset, image->shadowBlur};
    image->shadow = true;
    image->shadowColor = focusGlowColor;
    image->shadowOffset = {0, 0};
    image->shadowBlur = 30;
  } else {
    image->shadow = ownShadow_.shown;
    image->shadowColor = ownShadow_.color;
    image->shadowOffset = ownShadow_.offset;
    image->shadowBlur = ownShadow_.blur;
  }
}

// The first match wins: disabled, then pressed, then focused.
void Selectable::ApplyTint() {
  if (Graphic* g = targetGraphic.get())
    g->tint = !interactable ? disabledColor
              : pressed_    ? pressedColor
              : focused_    ? focusedColor
                            : normalColor;
}

}  // namespace sprint
