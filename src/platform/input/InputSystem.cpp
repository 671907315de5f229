/*
 * Turns queued input events into the key, button and touch state that holds for one frame. Mouse,
 * fingers, the Space key and the pad's run action all become entries in touches_, with pointers_
 * beside it naming the source of each; the two must grow and shrink together. OnFrameStart ages
 * the old state, applies events in order, slides the steered touches and then settles whether the
 * primary pointer is held. An Apply function that returns false leaves its event queued, so that a
 * press is seen for at least one frame before its release.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/scene/Engine.h"

namespace sprint {

void InputSystem::SetScreenSize(int width, int height) {
  // At least 1 by 1, even when a window reports a size of zero.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

bool InputSystem::GetMouseButton(int button) const {
  // Button 0 means any live touch, whatever its source; 1 and 2 are the real mouse buttons.
  if (button == 0) return primaryHeld_;
  return button > 0 && button < 3 && buttons_[static_cast<size_t>(button)];
}

bool InputSystem::GetMouseButtonDown(int button) const {
  // True only when nothing was held last frame, so a second finger put down beside the first gives
  // no new press.
  if (button == 0) return primaryHeld_ && !previousPrimaryHeld_;
  return button > 0 && button < 3 && buttons_[static_cast<size_t>(button)] &&
         !previousButtons_[static_cast<size_t>(button)];
}

bool InputSystem::GetMouseButtonUp(int button) const {
  if (button == 0) return !primaryHeld_ && previousPrimaryHeld_;
  return button > 0 && button < 3 && !buttons_[static_cast<size_t>(button)] &&
         previousButtons_[static_cast<size_t>(button)];
}

Vector2 InputSystem::mousePosition() const {
  // The oldest live touch leads; when it ends, the next one takes over.
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended) return t.position;
  if (!touches_.empty()) return touches_.front().position;  // released this frame
  return hoverPosition_;
}

// Ended touches are passed over, so a source can begin again in the frame it was released. The
// index returned fits both touches_ and pointers_.
int InputSystem::FindPointer(Source source, int64_t id) const {
  for (size_t i = 0; i < pointers_.size(); ++i)
    if (pointers_[i].source == source && pointers_[i].sourceId == id &&
        touches_[i].phase != TouchPhase::Ended)
      return static_cast<int>(i);
  return -1;
}

void InputSystem::Begin(Source source, int64_t id, Vector2 position) {
  // A repeated press from a source that is already down is ignored.
  if (FindPointer(source, id) >= 0) return;
  int fingerId = 0;  // the lowest id no live touch holds
  // Touches that ended this frame still occupy their ids. With 0 and 2 taken, the new touch gets
  // 1.
  auto used = [&](int f) {
    return std::any_of(touches_.begin(), touches_.end(),
                       [&](const Touch& t) { return t.fingerId == f; });
  };
  while (used(fingerId)) ++fingerId;
  touches_.push_back({fingerId, position, Vector2::zero(), TouchPhase::Began,
                      source == Source::Keyboard || source == Source::Pad});
  pointers_.push_back({source, id, true});
}

void InputSystem::MoveTo(Source source, int64_t id, Vector2 position) {
  int i = FindPointer(source, id);
  if (i < 0) return;
  Touch& t = touches_[static_cast<size_t>(i)];
  if (t.position == position) return;
  // Several moves in one frame add up: x from 10 to 14 to 20 leaves a delta of 10.
  t.deltaPosition += position - t.position;
  t.position = position;
  // A new touch keeps Began even if it moves at once, or its start would go unseen.
  if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

bool InputSystem::End(Source source, int64_t id, Vector2 position, bool force) {
  int i = FindPointer(source, id);
  // An unknown pointer counts as done; returning false would hold up the queue for good.
  if (i < 0) return true;
  // Unforced, a touch that began this frame can't end yet. Callers that pass force have done their
  // own waiting or can't wait.
  if (pointers_[static_cast<size_t>(i)].beganThisFrame && !force) return false;
  Touch& t = touches_[static_cast<size_t>(i)];
  t.deltaPosition += position - t.position;
  t.position = position;
  t.phase = TouchPhase::Ended;
  return true;
}

void InputSystem::ReleaseEverything() {
  for (size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].phase != TouchPhase::Ended)
      End(pointers_[i].source, pointers_[i].sourceId, touches_[i].position, true);
  keys_.fill(false);
  buttons_.fill(false);
  pad_.ReleaseAll();
  padButtons_.fill(false);
}

// All the checks come before the first change, so a refusal leaves the keys and touches untouched
// and the whole event can be tried again. Without mayWait the changes go in at once.
bool InputSystem::ApplyPad(const PadMapper::Changes& changes, bool mayWait) {
  if (mayWait) {
    for (const auto& change : changes.keys)
      if (!change.down && pressedThisFrame_[Index(change.key)]) return false;
    int i = FindPointer(Source::Pad, 0);
    if (changes.runEnds && i >= 0 && pointers_[static_cast<size_t>(i)].beganThisFrame) return false;
  }
  const Vector2 centre{0.5f * static_cast<float>(width_), 0.5f * static_cast<float>(height_)};
  for (const auto& change : changes.keys) {
    size_t k = Index(change.key);
    if (change.down && !keys_[k]) pressedThisFrame_[k] = true;
    keys_[k] = change.down;
  }
  // The pad's run action is a touch at the screen centre, which steering then slides sideways.
  if (changes.runBegins) Begin(Source::Pad, 0, centre);
  if (changes.runEnds) {
    int i = FindPointer(Source::Pad, 0);
    if (i >= 0) End(Source::Pad, 0, touches_[static_cast<size_t>(i)].position, true);
  }
  return true;
}

bool InputSystem::ApplyPadEvent(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::PadButtonDown:
    case T::PadButtonUp: {
      if (e.button < 0 || e.button >= static_cast<int>(PadButton::Count)) return true;
      const auto button = static_cast<PadButton>(e.button);
      const bool down = e.type == T::PadButtonDown;
      // The mapper is tried on a copy and stored only once its changes are applied. Otherwise a
      // refused event would already be recorded in pad_ when it is tried again next frame.
      PadMapper trial = pad_;
      if (!ApplyPad(trial.Button(button, down), true)) return false;
      pad_ = trial;
      padButtons_[static_cast<size_t>(e.button)] = down;
      lastDevice_ = InputDevice::Pad;
      return true;
    }
    case T::PadAxisMotion: {
      if (e.button < 0 || e.button >= static_cast<int>(PadAxis::Count)) return true;
      PadMapper trial = pad_;
      if (!ApplyPad(trial.Axis(static_cast<PadAxis>(e.button), e.x), true)) return false;
      pad_ = trial;
      // Small stick movements still reach the mapper but don't make the pad the last device used.
      if (std::abs(e.x) > PadMapper::kPress) lastDevice_ = InputDevice::Pad;
      return true;
    }
    case T::PadAdded:
      ++padsConnected_;
      return true;
    case T::PadRemoved:
      padsConnected_ = std::max(padsConnected_ - 1, 0);
      // Forced, because the controller is gone and can send no later release.
      ApplyPad(pad_.ReleaseAll(), false);
      padButtons_.fill(false);
      // As when the window loses focus: the race pauses and waits for the player.
      Application::NotifyPause(true);
      Application::NotifyPause(false);
      return true;
    default:
      return true;
  }
}

bool InputSystem::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  Vector2 p = FromWindow(e.x, e.y);
  const Vector2 centre{0.5f * static_cast<float>(width_), 0.5f * static_cast<float>(height_)};
  switch (e.type) {
    case T::MouseDown:
      if (e.button < 0 || e.button > 2) return true;
      lastDevice_ = InputDevice::Pointer;
      hoverPosition_ = p;
      buttons_[static_cast<size_t>(e.button)] = true;
      buttonPressedThisFrame_[static_cast<size_t>(e.button)] = true;
      if (e.button == 0) Begin(Source::Mouse, 0, p);
      return true;
    case T::MouseUp:
      if (e.button < 0 || e.button > 2) return true;
      // The button went down this frame, so its release waits for the next.
      if (buttonPressedThisFrame_[static_cast<size_t>(e.button)]) return false;
      hoverPosition_ = p;
      buttons_[static_cast<size_t>(e.button)] = false;
      if (e.button == 0) End(Source::Mouse, 0, p, true);
      return true;
    case T::MouseMove:
      hoverPosition_ = p;
      MoveTo(Source::Mouse, 0, p);
      return true;
    case T::TouchDown:
      lastDevice_ = InputDevice::Pointer;
      Begin(Source::Finger, e.finger, p);
      return true;
    case T::TouchMove:
      MoveTo(Source::Finger, e.finger, p);
      return true;
    case T::TouchUp:
      return End(Source::Finger, e.finger, p);
    case T::KeyDown: {
      lastDevice_ = InputDevice::Keyboard;
      size_t k = Index(e.key);
      // A key already held is ignored, so key repeat doesn't count as a new press.
      if (k == 0 || k >= keys_.size() || keys_[k]) return true;
      keys_[k] = true;
      pressedThisFrame_[k] = true;
      // Space acts as a finger at the centre, which the arrow keys can slide.
      if (e.key == KeyCode::Space) Begin(Source::Keyboard, 0, centre);
      return true;
    }
    case T::KeyUp: {
      size_t k = Index(e.key);
      if (k == 0 || k >= keys_.size()) return true;
      if (pressedThisFrame_[k]) return false;
      keys_[k] = false;
      if (e.key == KeyCode::Space) {
        int i = FindPointer(Source::Keyboard, 0);
        if (i >= 0) End(Source::Keyboard, 0, touches_[static_cast<size_t>(i)].position, true);
      }
      return true;
    }
    case T::FocusLost:
      // Keys or fingers let go while another window has the focus may never be reported, so
      // everything is released now.
      ReleaseEverything();
      Application::NotifyPause(true);
      return true;
    case T::FocusGained:
      Application::NotifyPause(false);
      return true;
    case T::Resize:
      SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y));
      return true;
    case T::PadButtonDown:
    case T::PadButtonUp:
    case T::PadAxisMotion:
    case T::PadAdded:
    case T::PadRemoved:
      return ApplyPadEvent(e);
  }
  return true;
}

void InputSystem::SlideHeldFingers() {
  SlideFinger(Source::Keyboard,
              (GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (GetKey(KeyCode::LeftArrow) ? 1.f : 0.f));
  SlideFinger(Source::Pad, pad_.Steering());
}

void InputSystem::SlideFinger(Source source, float direction) {
  int i = FindPointer(source, 0);
  // Steering needs a live touch of that source; arrows without Space held move nothing.
  if (i < 0 || direction == 0) return;
  Engine* engine = Engine::Current();
  // Unscaled time keeps the slide independent of the game's time scale. Without an engine, a
  // sixtieth of a second stands in.
  float dt = engine ? engine->time().unscaledDeltaTime : 1.f / 60.f;
  Vector2 p = touches_[static_cast<size_t>(i)].position;
  // kArrowSpeed is in screen widths per second, so steering feels the same at any window size. The
  // touch stops at the screen's edges.
  p.x = std::clamp(p.x + direction * kArrowSpeed * static_cast<float>(width_) * dt, 0.f,
                   static_cast<float>(width_));
  MoveTo(source, 0, p);
}

void InputSystem::OnFrameStart() {
  // Last frame's state must be saved before any event is applied, since the down and up queries
  // compare the two.
  previousKeys_ = keys_;
  previousButtons_ = buttons_;
  previousPrimaryHeld_ = primaryHeld_;
  pressedThisFrame_.fill(false);
  buttonPressedThisFrame_.fill(false);
  // Runs backwards so that erasing an entry doesn't shift those still to be visited.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].phase == TouchPhase::Ended) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      touches_[i].phase = TouchPhase::Stationary;
      touches_[i].deltaPosition = Vector2::zero();
      pointers_[i].beganThisFrame = false;
    }
  }
  // The mode changes before the queue is read, so this frame's pad events are mapped under the new
  // one.
  if (padRacingWanted_ != pad_.racing()) ApplyPad(pad_.SetRacing(padRacingWanted_), false);
  while (!queue_.empty()) {
    // Stopping here keeps the order. For a click whose press and release arrive together, the
    // press is applied now and the release next frame, once OnFrameStart has cleared the pressed
    // marks.
    if (!Apply(queue_.front())) break;  // the rest waits for the next frame
    queue_.pop_front();
  }
  SlideHeldFingers();
  // Computed last, so it covers every touch begun or ended above. If one finger lifts as another
  // lands, the primary stays held and no release is seen.
  primaryHeld_ = std::any_of(touches_.begin(), touches_.end(),
                             [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

}  // namespace sprint
