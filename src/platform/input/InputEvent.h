#pragma once
// One thing that happened at the keyboard, mouse, touch screen, game controller or window, as fed
// to the InputSystem by the window pump, by tests or by a bot. Positions are window pixels as
// window systems report them: origin top-left, y down.
#include <cstdint>

#include "platform/input/KeyCode.h"
#include "platform/input/PadInput.h"

namespace sprint {

struct InputEvent {
  enum class Type {
    MouseDown,
    MouseUp,
    MouseMove,  // button: 0 left, 1 right, 2 middle
    TouchDown,
    TouchMove,
    TouchUp,  // finger: the window system's id of the finger
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,  // also minimise and restore
    Resize,       // x, y: the new size
    PadButtonDown,
    PadButtonUp,    // button: the PadButton
    PadAxisMotion,  // button: the PadAxis, x: its value
    PadAdded,
    PadRemoved,  // a controller was plugged in or pulled out
  };
  Type type = Type::MouseMove;
  float x = 0, y = 0;
  int button = 0;
  int64_t finger = 0;
  KeyCode key = KeyCode::None;

  static InputEvent Mouse(Type t, float x, float y, int button = 0) {
    InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
  }
  static InputEvent Touch(Type t, int64_t finger, float x, float y) {
    InputEvent e;
    e.type = t;
    e.finger = finger;
    e.x = x;
    e.y = y;
    return e;
  }
  static InputEvent Key(Type t, KeyCode key) {
    InputEvent e;
    e.type = t;
    e.key = key;
    return e;
  }
  static InputEvent PadPress(PadButton b, bool down) {
    InputEvent e;
    e.type = down ? Type::PadButtonDown : Type::PadButtonUp;
    e.button = static_cast<int>(b);
    return e;
  }
  static InputEvent PadMove(PadAxis axis, float value) {
    InputEvent e;
    e.type = Type::PadAxisMotion;
    e.button = static_cast<int>(axis);
    e.x = value;
    return e;
  }
  static InputEvent Resized(int width, int height) {
    InputEvent e;
    e.type = Type::Resize;
    e.x = static_cast<float>(width);
    e.y = static_cast<float>(height);
    return e;
  }
  static InputEvent Of(Type t) {
    InputEvent e;
    e.type = t;
    return e;
  }
};

}  // namespace sprint
