/*
 * Keeps a control's look in step with its state. Pointer and focus calls set flags, and ApplyTint
 * turns them into one tint on the target graphic. LateUpdate tints again, so a direct write to
 * interactable or to a colour shows without a setter. Focus also borrows the image's shadow for a
 * glow, and a pad badge is built when first needed.
 */
#include "platform/ui/Selectable.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Otherwise a control disabled in mid-press could come back still looking pressed.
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
  // Acting only on a change matters: a second focus call would save the glow as the image's own
  // shadow, and losing focus would then restore the glow.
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

void Selectable::LateUpdate() {
  ApplyTint();
  ShowPadGlyph(focused_ && Input::lastDevice() == InputDevice::Pad);
}

void Selectable::ShowPadGlyph(bool shown) {
  GameObject* glyph = padGlyph_.get();
  if (!glyph && !shown) return;
  if (!glyph) {
    using ui::Anchors;
    // A white ring keeps the green button readable on a green control.
    Image* ring =
        ui::Panel(&gameObject(), Anchors::At({1, 1}, {88, 88}, {-10, -10}), Color::white(), 44);
    ring->raycastTarget = false;
    ring->gameObject().SetName("FocusPadGlyph");
    Image* badge = ui::Panel(ring, Anchors::Fill(7), ui::Palette::Go, 37);
    badge->raycastTarget = false;
    ui::Label(badge, "A", 52, Anchors::Fill(), Color::white(), true)->raycastTarget = false;
    glyph = &ring->gameObject();
    // Kept for reuse; later calls only switch it on or off.
    padGlyph_ = glyph;
  }
  if (glyph->activeSelf() != shown) glyph->SetActive(shown);
}

void Selectable::ApplyTint() {
  // Disabled beats pressed, and pressed beats focus, so a focused control held down shows
  // pressedColor.
  if (Graphic* g = targetGraphic.get())
    g->tint = !interactable ? disabledColor
              : pressed_    ? pressedColor
              : focused_    ? focusedColor
                            : normalColor;
}

}  // namespace sprint
