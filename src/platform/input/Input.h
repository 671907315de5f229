#pragma once
// Static front door to the current engine's input (zero and false when it has no InputSystem).
#include "platform/input/InputSystem.h"
#include "platform/math/Vector3.h"

namespace sprint {

class Input {
 public:
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // The primary pointer in pixels, origin bottom-left (z = 0).
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // While a race runs the game pad runs and steers; elsewhere it moves the focus (PadMapper).
  static void SetPadRacing(bool racing);
  static InputDevice lastDevice();
  static int screenWidth();
  static int screenHeight();

 private:
  static InputSystem* System();
};

}  // namespace sprint
