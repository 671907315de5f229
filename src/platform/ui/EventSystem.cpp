#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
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

// The list a control scrolls in, if any.
ScrollRect* ListOf(const Selectable& control) {
  const Transform* parent = control.transform().parent();
  return parent ? parent->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
}

// A control scrolled out of its list's view still counts while the list itself could be
// pressed: the focus scrolls it into view when it gets there.
bool ScrolledOutOfReachableList(UiSystem& ui, const Selectable& control, Vector2 centre) {
  ScrollRect* list = ListOf(control);
  RectTransform* view = list ? (list->viewport ? list->viewport.get() : RectOf(list)) : nullptr;
  if (!view) return false;
  auto k = view->GetWorldCorners();
  if (centre.x >= k[0].x && centre.x <= k[2].x && centre.y >= k[0].y && centre.y <= k[2].y)
    return false;  // in view, so covered by something else
  GameObject* hit = ui.Raycast({(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2});
  return hit && (hit == &list->gameObject() || hit->transform().IsChildOf(&list->transform()));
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
  if (input->GetKeyDown(KeyCode::Tab)) {
    const bool back = input->GetKey(KeyCode::LeftShift) || input->GetKey(KeyCode::RightShift);
    TabOn(ReachableControls(), dynamic_cast<Selectable*>(ui->focusOwner()), back);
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

Selectable* EventSystem::keyboardFocus() const {
  Selectable* c = focused_.get();
  return c && c->IsInteractable() ? c : nullptr;
}

std::vector<EventSystem::Reachable> EventSystem::ReachableControls() {
  std::vector<Reachable> found;
  UiSystem* ui = UiSystem::Current();
  if (!ui) return {};
  ui->Layout();
  const Vector2 screen = ui->screenSize();
  for (Canvas* canvas : ui->rootCanvases()) {
    ui->VisitGraphics(*canvas, [&](Graphic& g, const UiInherited&) {
      auto* control = g.GetComponent<Selectable>();
      auto* rect = RectOf(&g);
      if (!control || !rect || !control->navigable || !control->IsInteractable()) return;
      auto k = rect->GetWorldCorners();
      Vector2 centre{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
      Vector2 half{std::abs(k[2].x - k[0].x) / 2, std::abs(k[2].y - k[0].y) / 2};
      // Only what a finger could press: on screen (not on a panel moved out of the way) and not
      // covered by a card or a dimmed backdrop; or a list's entry scrolled out of its view,
      // while the list itself can be pressed.
      bool onScreen =
          centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
      GameObject* hit = onScreen ? ui->Raycast(centre) : nullptr;
      if ((hit && hit->GetComponentInParent<Selectable>() == control) ||
          ScrolledOutOfReachableList(*ui, *control, centre))
        found.push_back({centre, half, control});
    });
  }
  std::stable_sort(found.begin(), found.end(), [](const Reachable& a, const Reachable& b) {
    if (std::abs(a.centre.y - b.centre.y) > 1) return a.centre.y > b.centre.y;  // top row first
    return a.centre.x < b.centre.x;
  });
  std::vector<Reachable> controls;
  for (const Reachable& r : found)
    if (std::none_of(controls.begin(), controls.end(),
                     [&](const Reachable& c) { return c.control == r.control; }))
      controls.push_back(r);
  return controls;
}

void EventSystem::Focus(Selectable* control) {
  if (Selectable* old = focused_.get(); old && old != control) old->SetKeyboardFocus(false);
  focused_ = control;
  if (!control) return;
  control->SetKeyboardFocus(true);
  if (ScrollRect* list = ListOf(*control))
    if (RectTransform* rect = RectOf(control)) list->ScrollIntoView(*rect);
}

bool EventSystem::CloseChoiceList() {
  Engine* engine = Engine::Current();
  Dropdown* open = nullptr;
  if (engine)
    engine->ForEachObjectOfType<Dropdown>([&open](Dropdown* d) {
      if (d->isExpanded()) open = d;
    });
  if (!open) return false;
  open->Hide();
  return true;
}

namespace {

// The control an arrow leads to: the nearest one ahead in its direction. One that does not
// share the focused control's column (or row) counts its distance twice and the gap to the side
// between the two rectangles twice more, so the same column or row comes first, even a wide
// control off-centre, and then the nearest diagonal.
Selectable* NearestAhead(const std::vector<EventSystem::Reachable>& controls,
                         const EventSystem::Reachable& from, Vector2 direction) {
  Selectable* best = nullptr;
  float bestScore = 0;
  for (const auto& c : controls) {
    if (c.control == from.control) continue;
    Vector2 offset{c.centre.x - from.centre.x, c.centre.y - from.centre.y};
    float ahead = offset.x * direction.x + offset.y * direction.y;
    if (ahead <= 1) continue;
    float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
    float reach = std::abs(direction.y) * (c.half.x + from.half.x) +
                  std::abs(direction.x) * (c.half.y + from.half.y);
    float outside = std::max(0.f, aside - reach);
    float score = (outside > 0 ? 2 * ahead : ahead) + 2 * outside + 0.01f * aside;
    if (!best || score < bestScore) best = c.control, bestScore = score;
  }
  return best;
}

// Left/Right on a slider move it a tenth of its range (at least one step of a whole-number one).
void StepSlider(Slider& slider, int direction) {
  float step = (slider.maxValue - slider.minValue) / 10;
  if (slider.wholeNumbers) step = std::max(1.f, std::round(step));
  slider.SetValue(slider.value() + step * static_cast<float>(direction));
}

}  // namespace

void EventSystem::KeyboardFocus(InputSystem& input) {
  if (input.GetKeyDown(KeyCode::Escape) && CloseChoiceList()) {
    input.UseKeyDown(KeyCode::Escape);  // the list closes; the panel under it stays
    return;
  }
  const bool tab = input.GetKeyDown(KeyCode::Tab);
  const bool enter = input.GetKeyDown(KeyCode::Return);
  const int across = input.GetKeyDown(KeyCode::RightArrow) - input.GetKeyDown(KeyCode::LeftArrow);
  const int upDown = input.GetKeyDown(KeyCode::UpArrow) - input.GetKeyDown(KeyCode::DownArrow);
  Selectable* current = focused_.get();
  if (auto* slider = dynamic_cast<Slider*>(keyboardFocus()); slider && across != 0) {
    StepSlider(*slider, across);
    return;
  }
  if (auto* pad = dynamic_cast<IKeyboardMoveHandler*>(keyboardFocus()); pad && (across || upDown)) {
    pad->OnKeyboardMove(across, upDown);
    return;
  }
  const int horizontal = horizontalNavigation ? across : 0;
  const bool arrow = horizontal != 0 || upDown != 0;
  // A game pad has no Tab: its first direction puts the focus on the first control.
  const bool padArrow = arrow && input.lastDevice() == InputDevice::Pad;
  if (!tab && !enter && !(arrow && (current || padArrow))) return;
  std::vector<Reachable> controls = ReachableControls();
  auto at = std::find_if(controls.begin(), controls.end(),
                         [current](const Reachable& r) { return r.control == current; });
  if (at == controls.end() && tab) {
    TabOn(controls, nullptr, false);
    return;
  }
  if (at == controls.end()) {
    Focus(controls.empty() ? nullptr : controls.front().control);
    return;
  }
  if (enter) {
    Ref<GameObject> target(&current->gameObject());
    PointerEventData data;
    Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return;
  }
  if (arrow) {
    Vector2 direction{static_cast<float>(horizontal), static_cast<float>(upDown)};
    if (horizontal != 0 && upDown != 0) direction = {static_cast<float>(horizontal), 0};
    if (Selectable* next = NearestAhead(controls, *at, direction)) Focus(next);
    return;
  }
  TabOn(controls, current, input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift));
}

void EventSystem::TabOn(const std::vector<Reachable>& controls, Selectable* current, bool back) {
  if (controls.empty()) return Focus(nullptr);
  auto at = std::find_if(controls.begin(), controls.end(),
                         [current](const Reachable& r) { return r.control == current; });
  Selectable* next = controls.front().control;
  if (at != controls.end()) {
    const auto count = static_cast<long>(controls.size());
    long index = (at - controls.begin() + (back ? count - 1 : 1)) % count;
    next = controls[static_cast<size_t>(index)].control;
  }
  // Leaving a field being edited ends its edit.
  if (UiSystem* ui = UiSystem::Current(); ui && ui->focusOwner()) ui->ClearFocus();
  Focus(next);
  if (auto* field = dynamic_cast<InputField*>(next)) field->ActivateInputField(true);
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
