/*
 * Turns controller button and axis events into key changes and the start or end of a single run
 * finger, handed back in Changes for the caller to apply. Button and Axis choose what a control
 * stands for, and Press stores that choice in the control's Held. Release works from the stored
 * choice and not from the current mode, so what was pressed is what is let go. Steering is read
 * separately, from the stored axis values and the D-pad's Held records.
 */
#include "platform/input/PadMapper.h"

#include <algorithm>
#include <cmath>

namespace sprint {

PadMapper::Changes PadMapper::Press(Held& held, KeyCode menuKey, KeyCode raceKey, bool runs) {
  Changes changes;
  // A repeated down event changes nothing, so one control cannot count twice in runHolders_.
  if (held.down) return changes;
  held.down = true;
  held.run = racing_ && runs;
  held.key = racing_ ? raceKey : menuKey;
  // A and the right trigger can hold the run together. With both down the count is 2; letting go
  // of one leaves 1, and runEnds is set only when the second goes.
  if (held.run && runHolders_++ == 0) {
    running_ = true;
    changes.runBegins = true;
  }
  if (held.key != KeyCode::None) changes.keys.push_back({held.key, true});
  return changes;
}

PadMapper::Changes PadMapper::Release(Held& held) {
  Changes changes;
  // Releasing a control that is not down is a no-op, which lets ReleaseAll go over every control
  // and keeps runHolders_ from falling below zero.
  if (!held.down) return changes;
  if (held.run && --runHolders_ == 0) {
    running_ = false;
    changes.runEnds = true;
  }
  if (held.key != KeyCode::None) changes.keys.push_back({held.key, false});
  held = Held{};
  return changes;
}

void PadMapper::Merge(Changes& into, const Changes& from) {
  into.keys.insert(into.keys.end(), from.keys.begin(), from.keys.end());
  into.runBegins = into.runBegins || from.runBegins;
  into.runEnds = into.runEnds || from.runEnds;
}

PadMapper::Changes PadMapper::Button(PadButton button, bool down) {
  Held& held = buttons_[static_cast<size_t>(button)];
  if (!down) return Release(held);
  switch (button) {
    case PadButton::A:
      return Press(held, KeyCode::Return, KeyCode::None, true);
    case PadButton::B:
      return Press(held, KeyCode::Escape, KeyCode::None, false);
    case PadButton::Start:
      return Press(held, KeyCode::Escape, KeyCode::Escape, false);
    case PadButton::DPadUp:
      return Press(held, KeyCode::UpArrow, KeyCode::None, false);
    case PadButton::DPadDown:
      return Press(held, KeyCode::DownArrow, KeyCode::None, false);
    case PadButton::DPadLeft:  // steering reads the D-pad itself while racing
      return Press(held, KeyCode::LeftArrow, KeyCode::None, false);
    case PadButton::DPadRight:
      return Press(held, KeyCode::RightArrow, KeyCode::None, false);
    default:
      return Press(held, KeyCode::None, KeyCode::None, false);
  }
}

PadMapper::Changes PadMapper::StickDirection(Held& held, float amount, KeyCode key) {
  // With 0.5 and 0.3 as thresholds, a tilt of 0.6 presses, 0.4 keeps the press and 0.25 lets go.
  if (!held.down && amount > kPress) return Press(held, key, KeyCode::None, false);
  if (held.down && amount < kRelease) return Release(held);
  return {};
}

PadMapper::Changes PadMapper::Axis(PadAxis axis, float value) {
  // NaN or infinity counts as centred, so a bad reading releases a held direction.
  value = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
  axes_[static_cast<size_t>(axis)] = value;
  Changes changes;
  switch (axis) {
    case PadAxis::LeftX:
      // Each half of the axis is its own control, seen as a positive amount. A jump from -0.8 to
      // 0.8 releases left and presses right in this one call.
      Merge(changes, StickDirection(stickLeft_, -value, KeyCode::LeftArrow));
      Merge(changes, StickDirection(stickRight_, value, KeyCode::RightArrow));
      break;
    case PadAxis::LeftY:
      Merge(changes, StickDirection(stickUp_, -value, KeyCode::UpArrow));
      Merge(changes, StickDirection(stickDown_, value, KeyCode::DownArrow));
      break;
    case PadAxis::RightTrigger:
      if (!trigger_.down && value > kPress)
        changes = Press(trigger_, KeyCode::None, KeyCode::None, true);
      else if (trigger_.down && value < kRelease)
        changes = Release(trigger_);
      break;
    default:
      break;
  }
  return changes;
}

PadMapper::Changes PadMapper::ReleaseAll() {
  Changes changes;
  for (Held& held : buttons_) Merge(changes, Release(held));
  for (Held* held : {&stickLeft_, &stickRight_, &stickUp_, &stickDown_, &trigger_})
    Merge(changes, Release(*held));
  // A stick still tilted reads as centred until its next axis event.
  axes_.fill(0);
  return changes;
}

PadMapper::Changes PadMapper::SetRacing(bool racing) {
  if (racing == racing_) return {};
  Changes changes = ReleaseAll();
  racing_ = racing;
  return changes;
}

float PadMapper::Steering() const {
  if (!racing_) return 0;
  const auto& left = buttons_[static_cast<size_t>(PadButton::DPadLeft)];
  const auto& right = buttons_[static_cast<size_t>(PadButton::DPadRight)];
  // The D-pad overrides the stick; left and right together cancel to 0.
  if (left.down || right.down) return (right.down ? 1.f : 0.f) - (left.down ? 1.f : 0.f);
  // The range past the dead zone is stretched back to 0-1: a tilt of -0.6 gives (0.6 - 0.2) / 0.8,
  // so -0.5.
  float x = axes_[static_cast<size_t>(PadAxis::LeftX)];
  if (std::abs(x) < kDeadZone) return 0;
  // The dead zone's edge is a standstill, full tilt full speed.
  return std::copysign((std::abs(x) - kDeadZone) / (1 - kDeadZone), x);
}

}  // namespace sprint
