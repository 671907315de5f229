#pragma once
// Base of the controls a player presses: the interactable switch and the colour tint of the
// target graphic (normal, pressed, keyboard focus, disabled).
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // False: the keyboard's focus passes it by (a backdrop that closes a pop-up when pressed).
  bool navigable = true;
  Ref<Graphic> targetGraphic;  // defaults to the Graphic on the same object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color focusedColor{1, 0.86f, 0.55f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The keyboard's focus also shows as a glow round an image target (a tint alone is hard to
  // see on a coloured button).
  Color focusGlowColor{1, 0.72f, 0.05f, 0.95f};

  bool isPressed() const { return pressed_; }
  bool hasKeyboardFocus() const { return focused_; }
  void SetKeyboardFocus(bool focused);
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void ApplyTint();

 private:
  void ShowFocusGlow(bool shown);
  // While a game pad moves the focus, the pad's A shows at the focused control's corner.
  void ShowPadGlyph(bool shown);
  Ref<GameObject> padGlyph_;
  bool pressed_ = false;
  bool focused_ = false;
  // The image's own shadow, put back when the glow goes.
  struct Shadow {
    bool shown = false;
    Color color;
    Vector2 offset;
    float blur = 0;
  };
  Shadow ownShadow_;
  bool glowing_ = false;
};

}  // namespace sprint
