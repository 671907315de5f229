#pragma once
// Routes pointer input to the UI. A press goes to the topmost raycast target under the pointer
// and bubbles up its parents to the nearest handler of each kind: down and up to the pressed
// object, a click when the pointer comes up over the same click handler it went down on, and
// begin-drag / drag / end-drag once the pointer has moved beyond dragThreshold. A drag is never
// a click: scrolling a list of buttons must not press one.
// Each frame it reads the engine's Input (every touch, the mouse and the Space finger alike)
// and, while a text field is being edited, its Backspace, Return and Escape keys; tests and tools
// may also call ProcessPointer directly. Otherwise the keyboard has a focus of its own, on the
// controls a pointer could press now (buttons, toggles, sliders, choice lists, text fields):
// Tab (Shift+Tab back) moves it in reading order, the arrows move it to the nearest control in
// their direction, Return presses the focused control (with nothing focused, Return or Tab
// focuses the first), Left/Right change a focused slider, and Escape closes an open choice list.
// A text field that Tab reaches starts editing with its text selected, so typing replaces it, and
// Tab in a field being edited ends the edit and goes on to the next control.
// The arrows only move a focus the keyboard already has, so in a race they keep steering; a
// focused control that takes arrows itself (IKeyboardMoveHandler) gets them instead.
// While the scene is held (Engine::HoldScene) nothing is pressed: fingers that go down then are
// ignored until they lift, and fingers held from before lift as ever but click nothing.
#include <map>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class GameObject;
class InputSystem;
class Selectable;

class EventSystem : public EngineSystem {
 public:
  static EventSystem* Current();

  float dragThreshold = 10;  // screen pixels
  bool readsInput = true;
  // Left and Right move the focus too; a screen that gives them a meaning of its own (the
  // menu's racer switching) turns this off while it is in front.
  bool horizontalNavigation = true;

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
  // A control the keyboard's focus can reach now, its centre and half size on screen.
  struct Reachable {
    Vector2 centre, half;
    Selectable* control;
  };
  // The control the keyboard's Return would press, if any.
  Selectable* keyboardFocus() const;
  // Puts the keyboard's focus on a control (a screen's main action), or takes it away.
  void SetKeyboardFocus(Selectable* control) { Focus(control); }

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
  void KeyboardFocus(InputSystem& input);
  // Tab's step from the control in focus (or from the field being edited) to the next.
  void TabOn(const std::vector<Reachable>& controls, Selectable* current, bool back);
  std::vector<Reachable> ReachableControls();
  bool CloseChoiceList();
  void Focus(Selectable* control);
  std::map<int, Pointer> pointers_;
  std::vector<int> ignoredFingers_;  // the Space finger while a text field is being edited
  Ref<Selectable> focused_;
};

}  // namespace sprint
