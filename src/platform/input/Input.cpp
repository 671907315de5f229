/*
 * Forwards each static call to the InputSystem of the current engine, looked up anew every time,
 * so nothing here outlives an engine. Without a system, queries answer with a neutral value and
 * commands do nothing.
 */
#include "platform/input/Input.h"

#include "platform/scene/Engine.h"

namespace sprint {

// Null when no engine is current, so each caller tests the result before using it.
InputSystem* Input::System() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<InputSystem>() : nullptr;
}

bool Input::GetMouseButton(int button) {
  auto* s = System();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = System();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = System();
  return s && s->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
  auto* s = System();
  if (!s) return Vector3::zero();
  Vector2 p = s->mousePosition();
  return {p.x, p.y, 0};
}
int Input::touchCount() {
  auto* s = System();
  return s ? static_cast<int>(s->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = System();
  // An index outside the current touches gives a default Touch; with two touches, 0 and 1 are
  // valid.
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
  return s->touches()[static_cast<size_t>(index)];
}
bool Input::GetKey(KeyCode key) {
  auto* s = System();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = System();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = System();
  return s && s->GetKeyUp(key);
}
void Input::SetPadRacing(bool racing) {
  if (auto* s = System()) s->SetPadRacing(racing);
}
InputDevice Input::lastDevice() {
  auto* s = System();
  // Pointer is the answer when there is no system to ask.
  return s ? s->lastDevice() : InputDevice::Pointer;
}
int Input::screenWidth() {
  auto* s = System();
  // Falls back to the default size, not zero, so a caller may still divide by it.
  return s ? s->width() : InputSystem::kDefaultWidth;
}
int Input::screenHeight() {
  auto* s = System();
  return s ? s->height() : InputSystem::kDefaultHeight;
}

}  // namespace sprint
