#pragma once
// Routes pointer input to the UI. A press goes to the topmost raycast target under the pointer
// and bubbles up its parents to the nearest handler of each kind: down and up to the pressed
// object, a click when the pointer comes up over the same click handler it went down on, and
// begin-drag / drag / end-drag once the pointer has moved beyond dragThreshold. A drag is never
// a click: scrolling a list of buttons must not press one.
// Each frame it reads the engine's Input (every touch, the mouse and the Space finger alike)
// and, while a text field is being edited, its Backspace, Return and Escape keys; tests and tools
// may also call ProcessPointer directly. Otherwise the keyboard has a focus of its own: Tab
// (Shift+Tab back) moves it through the buttons a pointer could press now, in reading order,
// and Return presses the focused one (with nothing focused, Return focuses the first).
// While the scene is held (Engine::HoldScene) nothing is pressed: fingers that go down then are
// ignored until they lift, and fingers held from before lift as ever but click nothing.
#include <map>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class Button;
class GameObject;
class InputSystem;

class EventSystem : public EngineSystem {
 public:
  static EventSystem* Current();

  float dragThreshold = 10;  // screen pixels
  bool readsInput = true;

  // Sends this frame's touches to the UI (after the InputSystem has taken in its events).
  void OnFrameStart() override;

  // One pointer sample: a finger or the mouse at a screen position (pixels, origin bottom-left),
  // down or not. Call on every change; repeated identical samples do nothing. The keyboard's
  // finger (Space) reaches the touch surface under the interface but never presses a control.
  void ProcessPointer(int pointerId, Vector2 screenPosition, bool down, bool fromKeyboard = false);
  // Whether the pointer is held on a UI object (game code ignores such presses).
  bool IsPointerOverUi(int pointerId) const;
  // The object under a screen point, as the next press would see it.
  GameObject* RaycastAt(Vector2 screenPosition);
  // The button the keyboard's Return would press, if any.
  Button* keyboardFocus() const;
  // Puts the keyboard's focus on a button (a screen's main action), or takes it away.
  void SetKeyboardFocus(Button* button) { Focus(button); }

 private:
  struct Pointer {
    bool down = false;
    PointerEventData data;
    Ref<GameObject> hit;    // topmost target at the press
    Ref<GameObject> press;  // received down (and will receive up)
    Ref<GameObject> click;  // click handler at the press
    Ref<GameObject> drag;   // drag handler at the press
    bool fromKeyboard = false;
  };
  void Press(Pointer& p, Vector2 position);
  void Move(Pointer& p, Vector2 position);
  void Release(Pointer& p, Vector2 position, bool clicks = true);
  void HeldFrame(const InputSystem& input);
  void KeyboardFocus(const InputSystem& input);
  std::vector<Button*> ReachableButtons();
  void Focus(Button* button);
  std::map<int, Pointer> pointers_;
  std::vector<int> ignoredFingers_;  // the Space finger while a text field is being edited
  Ref<Button> focused_;
};

}  // namespace sprint
