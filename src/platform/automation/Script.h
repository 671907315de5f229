#pragma once
// A script that drives the game the way a player does, one step a line:
//   tap PlayButton          tap 270 480          hold [X Y]          release
//   drag X1 Y1 X2 Y2 SECONDS                     key Escape          type "Ada"
//   wait 1.5                wait-for NextButton [TIMEOUT]
//   expect Title text "Level 2"    expect PausePanel shown    expect PausePanel hidden
//   expect SoundToggle value off   expect VolumeSlider value 0.5
//   screenshot shot.png     dump ui.json         scene GameScene
//   pad a 1 (press)   pad a 0 (let go)   pad leftx -0.8   pad righttrigger 1   pad connected 0
// Points are window pixels, origin top-left (as in a screenshot). Arguments with spaces go in
// double quotes (\" and \\ inside them); '#' starts a comment; blank lines are skipped. Parsing
// checks everything it can before the game starts: step names, argument counts and numbers, key
// and scene names, and that hold/release/drag pair up.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"

namespace sprint {

// A step the game adds to the built-in ones: `name ARG` with ARG one of choices.
struct ScriptCommand {
  std::string name;
  std::vector<std::string> choices;
  std::string help;
  // Runs the step; returns an error text, or empty when it worked.
  std::function<std::string(const std::string& choice)> run;
};

struct ScriptStep {
  enum class Kind {
    TapElement,
    TapPoint,
    Hold,
    Release,
    Drag,
    Key,
    Type,
    Wait,
    WaitFor,
    Expect,
    Screenshot,
    Dump,
    Scene,
    Command,
    Pad,
  };
  enum class Check { Text, Value, Shown, Hidden };

  Kind kind = Kind::Wait;
  int line = 0;
  std::string source;  // the line as written (trimmed), for messages
  std::string target;  // element, file, scene or command name
  std::string value;   // expected or typed text, command argument
  Check check = Check::Shown;
  bool hasPoint = false;  // hold X Y
  Vector2 from, to;       // window pixels, origin top-left
  double seconds = 0;     // wait, drag, wait-for timeout
  KeyCode key = KeyCode::None;
  // pad: a button (value 1 pressed, 0 let go), an axis (-1 to 1), or "connected" (1 or 0)
  enum class PadTarget { Button, Axis, Connection };
  PadTarget padTarget = PadTarget::Button;
  int padControl = 0;  // the PadButton or PadAxis
  float padValue = 0;
};

struct ScriptContext {
  std::vector<std::string> sceneNames;  // the build list, for `scene`
  std::vector<ScriptCommand> commands;  // the game's own steps
};

struct Script {
  std::vector<ScriptStep> steps;
  std::string error;  // "line 3: ..." when the text does not parse
  bool ok() const { return error.empty(); }
};

inline constexpr double kDefaultWaitForSeconds = 10;

Script ParseScript(const std::string& text, const ScriptContext& context = {});

}  // namespace sprint
