#pragma once
// What a game controller means to the game, in the two ways it is used. While a race runs, A or
// the right trigger is the run button (a held finger, as Space is), the left stick or the D-pad
// steers it, and Start is Escape (pause). Everywhere else the pad is the keyboard's focus
// navigation: the D-pad or the stick are the arrow keys, A is Return, B and Start are Escape.
// The mapper keeps what each held control stands for, so a release always lets go of what its
// press began, even when the mode changed in between (that lets go of everything at once).
#include <array>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/PadInput.h"

namespace sprint {

class PadMapper {
 public:
  // Stick and trigger thresholds: past kPress a direction or trigger is pressed, and it stays
  // pressed until it falls under kRelease (so a stick resting near the edge does not chatter).
  static constexpr float kPress = 0.5f;
  static constexpr float kRelease = 0.3f;
  // Under this the stick does not steer.
  static constexpr float kDeadZone = 0.2f;

  struct KeyChange {
    KeyCode key;
    bool down;
  };
  // What an event changes: keys pressed or let go, and the run finger begun or ended.
  struct Changes {
    std::vector<KeyChange> keys;
    bool runBegins = false;
    bool runEnds = false;
  };

  Changes Button(PadButton button, bool down);
  Changes Axis(PadAxis axis, float value);
  // Lets go of everything the pad holds (pulled out, window lost, mode changed).
  Changes ReleaseAll();
  // Switches between the race's meaning and the menus' (letting go of what is held).
  Changes SetRacing(bool racing);
  bool racing() const { return racing_; }
  bool runHeld() const { return running_; }
  // -1 (left) to 1 (right) while racing: the D-pad, else the stick past its dead zone.
  float Steering() const;

 private:
  enum class Control { Button, StickLeft, StickRight, StickUp, StickDown, Trigger };
  struct Held {
    bool down = false;
    KeyCode key = KeyCode::None;  // what the press stands for, if a key
    bool run = false;             // the press began the run finger
  };
  Changes Press(Held& held, KeyCode menuKey, KeyCode raceKey, bool runs);
  Changes Release(Held& held);
  Changes StickDirection(Held& held, float amount, KeyCode key);
  void Merge(Changes& into, const Changes& from);

  bool racing_ = false;
  bool running_ = false;
  int runHolders_ = 0;
  std::array<Held, static_cast<size_t>(PadButton::Count)> buttons_{};
  Held stickLeft_, stickRight_, stickUp_, stickDown_, trigger_;
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};
};

}  // namespace sprint
