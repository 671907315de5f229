#pragma once
// Pointer events and the handler interfaces a UI component implements to receive them. The event
// system sends each event to the nearest handler of its kind at or above the topmost raycast
// target under the pointer.
#include <string>

#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;

struct PointerEventData {
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 delta;     // movement since the last event of this pointer
  int pointerId = 0;
  Vector2 pressPosition;               // where the pointer went down
  bool dragging = false;               // moved beyond the drag threshold since it went down
  GameObject* pointerPress = nullptr;  // the object that received the down event
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// A control that the arrow keys adjust while it has the keyboard's focus (a two-way pad), instead
// of moving the focus on: x and y are -1, 0 or 1.
class IKeyboardMoveHandler {
 public:
  virtual ~IKeyboardMoveHandler() = default;
  virtual void OnKeyboardMove(int x, int y) = 0;
};

// Keys that text fields react to; the input backend forwards them with the typed text.
enum class UiKey { Backspace, Enter, Escape };

// Receives keyboard text while it has the focus (an input field being edited).
class TextInputSink {
 public:
  virtual ~TextInputSink() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(UiKey key) = 0;
  // The focus moved elsewhere (a click outside, another field).
  virtual void OnFocusLost() = 0;
};

}  // namespace sprint
