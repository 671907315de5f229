#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace sprint {

namespace {

// The first object at or above `from` with an enabled component implementing Handler.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o;) {
    for (auto& c : o->components())
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

// Calls fn on each enabled component of the object implementing Handler. Handlers may destroy
// things, so each is re-checked before its call.
template <class Handler, class Fn>
void Send(const Ref<GameObject>& target, Fn fn) {
  GameObject* o = target.get();
  if (!o) return;
  std::vector<Ref<Component>> list;
  for (auto& c : o->components())
    if (dynamic_cast<Handler*>(c.get())) list.emplace_back(c.get());
  for (auto& ref : list) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(c));
  }
}

}  // namespace

EventSystem* EventSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 position) {
  UiSystem* ui = UiSystem::Current();
  if (!ui) return nullptr;
  ui->Layout();
  return ui->Raycast(position);
}

void EventSystem::OnFrameStart() {
  Engine* engine = Engine::Current();
  InputSystem* input = engine ? engine->GetSystem<InputSystem>() : nullptr;
  if (!input || !readsInput) return;
  if (engine->inHeldFrame()) {
    HeldFrame(*input);
    return;
  }
  UiSystem* ui = UiSystem::Current();
  bool typing = ui && ui->wantsTextInput();
  // The input system turns Space into a finger at the screen's centre (the run button); while
  // a name is being typed that finger is a typed space, not a press that would end the edit.
  for (const Touch& t : input->touches()) {
    bool ignored = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), t.fingerId) !=
                   ignoredFingers_.end();
    if (!ignored && typing && t.phase == TouchPhase::Began && t.fromKeyboard) {
      ignoredFingers_.push_back(t.fingerId);
      ignored = true;
    }
    if (!ignored) {
      ProcessPointer(t.fingerId, t.position, t.phase != TouchPhase::Ended, t.fromKeyboard);
    } else if (t.phase == TouchPhase::Ended) {
      std::erase(ignoredFingers_, t.fingerId);
    }
  }
  if (!typing) {
    KeyboardFocus(*input);
    return;
  }
  if (input->GetKeyDown(KeyCode::Backspace)) UiSystem::FeedKey(UiKey::Backspace);
  if (input->GetKeyDown(KeyCode::Return)) UiSystem::FeedKey(UiKey::Enter);
  if (input->GetKeyDown(KeyCode::Escape)) UiSystem::FeedKey(UiKey::Escape);
}

void EventSystem::HeldFrame(const InputSystem& input) {
  for (const Touch& t : input.touches()) {
    auto ignored = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), t.fingerId);
    if (t.phase == TouchPhase::Began && ignored == ignoredFingers_.end()) {
      ignoredFingers_.push_back(t.fingerId);
    } else if (t.phase == TouchPhase::Ended) {
      if (ignored != ignoredFingers_.end()) {
        ignoredFingers_.erase(ignored);
      } else if (auto held = pointers_.find(t.fingerId);
                 held != pointers_.end() && held->second.down) {
        Release(held->second, t.position, false);
      }
    }
  }
}

Button* EventSystem::keyboardFocus() const {
  Button* b = focused_.get();
  return b && b->IsInteractable() ? b : nullptr;
}

std::vector<Button*> EventSystem::ReachableButtons() {
  std::vector<std::pair<Vector2, Button*>> found;
  UiSystem* ui = UiSystem::Current();
  if (!ui) return {};
  ui->Layout();
  for (Canvas* canvas : ui->rootCanvases()) {
    ui->VisitGraphics(*canvas, [&](Graphic& g, const UiInherited&) {
      auto* button = g.GetComponent<Button>();
      auto* rect = RectOf(&g);
      if (!button || !rect || !button->IsInteractable()) return;
      auto k = rect->GetWorldCorners();
      Vector2 centre{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
      // Only what a finger could press: not covered by a card or a dimmed backdrop.
      GameObject* hit = ui->Raycast(centre);
      if (hit && hit->GetComponentInParent<Button>() == button) found.emplace_back(centre, button);
    });
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (std::abs(a.first.y - b.first.y) > 1) return a.first.y > b.first.y;  // top row first
    return a.first.x < b.first.x;
  });
  std::vector<Button*> buttons;
  for (auto& [centre, button] : found)
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end())
      buttons.push_back(button);
  return buttons;
}

void EventSystem::Focus(Button* button) {
  if (Button* old = focused_.get(); old && old != button) old->SetKeyboardFocus(false);
  focused_ = button;
  if (button) button->SetKeyboardFocus(true);
}

void EventSystem::KeyboardFocus(const InputSystem& input) {
  const bool tab = input.GetKeyDown(KeyCode::Tab);
  const bool enter = input.GetKeyDown(KeyCode::Return);
  if (!tab && !enter) return;
  std::vector<Button*> buttons = ReachableButtons();
  auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  if (at == buttons.end()) {
    Focus(buttons.empty() ? nullptr : buttons.front());
    return;
  }
  if (enter) {
    Ref<GameObject> target(&(*at)->gameObject());
    PointerEventData data;
    Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return;
  }
  const bool back = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  const auto count = static_cast<long>(buttons.size());
  long index = (at - buttons.begin() + (back ? count - 1 : 1)) % count;
  Focus(buttons[static_cast<size_t>(index)]);
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.down && it->second.hit.valid();
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool down, bool fromKeyboard) {
  Pointer& p = pointers_[pointerId];
  p.data.pointerId = pointerId;
  if (down && !p.down) {
    p.fromKeyboard = fromKeyboard;
    Press(p, position);
  } else if (down)
    Move(p, position);
  else if (p.down)
    Release(p, position);
}

void EventSystem::Press(Pointer& p, Vector2 position) {
  GameObject* hit = RaycastAt(position);
  // Space's finger sits at the screen's centre, where a paused card has its buttons: it must
  // never press a control, only reach the touch surface that runs the racer.
  if (p.fromKeyboard && hit && hit->GetComponentInParent<Selectable>()) hit = nullptr;
  p.down = true;
  p.data.position = position;
  p.data.pressPosition = position;
  p.data.delta = {};
  p.data.dragging = false;
  p.hit = hit;
  // A press anywhere but on the field being edited ends its editing.
  if (UiSystem* ui = UiSystem::Current(); ui && ui->focusOwner()) {
    Component* owner = ui->focusOwner();
    if (!hit || !hit->transform().IsChildOf(&owner->transform())) ui->ClearFocus();
  }
  p.press = FindHandler<IPointerDownHandler>(hit);
  p.click = FindHandler<IPointerClickHandler>(hit);
  p.drag = FindHandler<IDragHandler>(hit);
  p.data.pointerPress = p.press.get();
  Send<IPointerDownHandler>(p.press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  if (!p.press) p.press = p.click;
  p.data.pointerPress = p.press.get();
}

void EventSystem::Move(Pointer& p, Vector2 position) {
  Vector2 delta = position - p.data.position;
  if (delta == Vector2::zero()) return;
  p.data.position = position;
  p.data.delta = delta;
  if (!p.data.dragging && Vector2::Distance(position, p.data.pressPosition) >= dragThreshold) {
    p.data.dragging = true;
    // Once it is a drag, the press is over for anything that is not the dragged object.
    if (p.press && p.press != p.drag) {
      Send<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
      p.press = nullptr;
    }
    p.click = nullptr;
    Send<IBeginDragHandler>(p.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
  }
  if (p.data.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, Vector2 position, bool clicks) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  p.down = false;
  Ref<GameObject> press = p.press, click = p.click, drag = p.drag;
  p.press = p.click = p.drag = nullptr;
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  if (clicks && !p.data.dragging && click) {
    Ref<GameObject> clickNow = FindHandler<IPointerClickHandler>(RaycastAt(position));
    if (clickNow == click)
      Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  if (p.data.dragging)
    Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  p.data.dragging = false;
  p.hit = nullptr;
}

}  // namespace sprint
